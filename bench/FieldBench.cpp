// What an edit field holding a pasted text costs while it has the focus: every blink
// of the caret repaints it. The paste is a million characters; the field keeps what
// its limit lets in.

#include "model/TrialState.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void FocusedFieldAfterAPaste(benchmark::State& state)
{
    trialState = TrialState{};
    TForm1 window;
    Form1 = &window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the setup window never showed");
        return;
    }
    QApplication::clipboard()->setText(QString(state.range(0), u'9'));
    window.Edit2->setFocus();
    window.Edit2->selectAll();
    window.Edit2->paste();
    QApplication::processEvents();
    for (auto _ : state) {
        window.Edit2->update(); // as a blink of the caret asks
        QApplication::processEvents();
    }
    state.counters["characters_kept"] = static_cast<double>(window.Edit2->text().size());
    Form1 = nullptr;
}
BENCHMARK(FocusedFieldAfterAPaste)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

} // namespace
