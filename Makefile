# The two commands of the README, each working on a fresh Debian 12 machine:
#   make run    install what is missing, build, start the simulator in schemes/
#   make test   the same set-up, then every test, headless
# and the Windows build (README, "Windows"):
#   make windows       the zip and the installer in build-windows/
#   make test-windows  the Windows build's tests under Wine

BUILD := build
PACKAGES := qt6-base-dev libxcb1-dev libjpeg62-turbo-dev libgtest-dev libgmock-dev libbenchmark-dev \
	cmake ninja-build pkg-config g++ clang fonts-dejavu-core fonts-liberation2 xvfb xauth x11-utils openbox imagemagick \
	dpkg-dev desktop-file-utils appstream libclang-rt-14-dev xdotool poppler-utils \
	qt6-translations-l10n lintian rpm rpmlint cpio man-db librsvg2-bin libxml2-utils \
	libxlsxwriter-dev python3-openpyxl locales qt6-tools-dev qt6-l10n-tools \
	debhelper devscripts fakeroot ccache elfutils
# What the Debian package against Qt 5 needs beyond these, and the clean system's maker.
QT5_PACKAGES := qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
CHROOT_PACKAGES := debootstrap
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build setup dist package package-qt5 package-chroot-test package-qt5-chroot-test

run: build
	cd schemes && ../$(BUILD)/src/brinell

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure
	$(MAKE) --no-print-directory sanitizer-test

# The source tarball of HEAD, and from it the Debian packages (dpkg-buildpackage) and
# the RPMs (rpmbuild), tests run, in build/ (README, "Packages").
dist:
	packaging/make-dist.sh $(BUILD)

package: setup
	tarball=$$(packaging/make-dist.sh $(BUILD)) && \
	packaging/build-deb.sh $$tarball $(BUILD) && \
	packaging/build-rpm.sh $$tarball $(BUILD)

# The Debian packages against Qt 5.15: brinell_<version>_amd64-qt5.deb and the teacher's.
package-qt5: PACKAGES += $(QT5_PACKAGES)
package-qt5: setup
	tarball=$$(packaging/make-dist.sh $(BUILD)) && packaging/build-deb.sh $$tarball $(BUILD) qt5

# Each package installed on a clean Debian 12 made by debootstrap (minutes; needs root
# and Debian's mirror); the screenshot of the setup window is left in build/chroot-test.
package-chroot-test: PACKAGES += $(CHROOT_PACKAGES)
package-chroot-test: package
	tests/packaging/run-chroot-test.sh $(BUILD) $(BUILD)/chroot-test

package-qt5-chroot-test: PACKAGES += $(CHROOT_PACKAGES)
package-qt5-chroot-test: package-qt5
	tests/packaging/run-chroot-test.sh $(BUILD) $(BUILD)/chroot-test qt5

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DBRINELL_BENCHMARKS=ON
	cmake --build $(BUILD)

# The Windows build: Debian's MinGW-w64 and NSIS, the host's Qt tools and translations
# and the sources packaging/windows/build-deps.sh builds Qt, libjpeg-turbo, libxlsxwriter,
# zlib and googletest from; Wine, with its own fonts, for the tests.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64 nasm nsis \
	dpkg-dev googletest qt6-base-dev-tools qt6-translations-l10n qt6-tools-dev qt6-l10n-tools \
	libjpeg62-turbo-dev libxlsxwriter-dev zlib1g-dev \
	cmake ninja-build wine wine64 fonts-wine xvfb openbox xdotool x11-utils imagemagick python3

.PHONY: windows test-windows windows-setup
windows: windows-setup
	packaging/windows/make-windows.sh build-windows

test-windows: setup windows
	tests/wine/run-windows-tests.sh build-windows $(BUILD)

windows-setup:
	@$(MAKE) --no-print-directory setup PACKAGES="$(WINDOWS_PACKAGES)"

# Installs only the packages that are not there yet.
setup:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

# The benchmarks, a real trial's tick timing, and start-up time and peak memory
# beside a bare window under Xvfb, on a Release build of their own (bench/README.md).
.PHONY: bench
bench: setup
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRINELL_BENCHMARKS=ON
	cmake --build build-bench --target brinell brinell_bench tick_timing bare_window startup_probe
	build-bench/bench/brinell_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	cd schemes && ../build-bench/bench/tick_timing
	bench/startup.sh build-bench

# The whole suite once more, built with g++ under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (cmake/Sanitizers.cmake); any report fails its test. Left
# out, as they would only repeat under the sanitizers: the fuzzing runs (sanitized
# already), the package test and the 16-second trial on the real timer. Only libraries
# that keep what they allocate at start until exit have their leaks suppressed.
SANITIZER_BUILD := build-asan
SANITIZER_OPTIONS := \
	ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/hardening/lsan.supp:print_suppressions=0 \
	GTEST_FILTER=-RealWindowTest.AWholeTrialWithTheRealTimer

# The two fuzzers of the suite, each for FUZZ_SECONDS instead of the suite's few seconds.
FUZZ_SECONDS := 600
.PHONY: fuzz
fuzz: build
	sh tests/pictures/fuzz/run-fuzzer.sh clang++ $(CURDIR) $(BUILD)/tests/pictures/fuzz $(FUZZ_SECONDS)
	sh tests/model/fuzz/run-fuzzer.sh clang++ $(CURDIR) $(BUILD)/tests/hardening/strtoint-fuzz $(FUZZ_SECONDS)

.PHONY: sanitizer-build sanitizer-test
sanitizer-test: sanitizer-build
	cd $(SANITIZER_BUILD) && $(SANITIZER_OPTIONS) QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -LE fuzz -E '^package_installs_and_starts$$'

sanitizer-build: setup
	cmake -C cmake/Sanitizers.cmake -S . -B $(SANITIZER_BUILD) -G Ninja
	cmake --build $(SANITIZER_BUILD)
