# Fedora's CMake macros, as its cmake-rpm-macros defines them, for rpmbuild on Debian,
# whose rpm has none; build-rpm.sh loads this file. On an RPM distribution the
# distribution's own definitions apply and this file is not used.
%__cmake /usr/bin/cmake
%__ctest /usr/bin/ctest
%__cmake_builddir %{_vendor}-%{_target_os}-build
%cmake %{set_build_flags} %{__cmake} -S . -B "%{__cmake_builddir}" -DCMAKE_INSTALL_PREFIX:PATH=%{_prefix} -DCMAKE_INSTALL_LIBDIR:PATH=%{_lib} -DCMAKE_VERBOSE_MAKEFILE:BOOL=ON
%cmake_build %{__cmake} --build "%{__cmake_builddir}" %{?_smp_mflags}
%cmake_install DESTDIR="%{buildroot}" %{__cmake} --install "%{__cmake_builddir}"
%ctest(-) %{__ctest} --test-dir "%{__cmake_builddir}" --output-on-failure --force-new-ctest-process %{?_smp_mflags} %*
