/*
 * Creates the setup and trial windows in start-up order with a fresh trial state, publishes them
 * through the Form1 and Form2 pointers and shows the setup window. The destructor frees the trial
 * window first, then the setup window, and clears both pointers last.
 */
#include "BothWindows.h"

#include "model/TrialState.h"

BothWindows::BothWindows()
{
    trialState = TrialState{};
    form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    form2 = std::make_unique<TForm2>();
    Form2 = form2.get();
    form1->show();
}

BothWindows::~BothWindows()
{
    form2.reset();
    form1.reset();
    Form1 = nullptr;
    Form2 = nullptr;
}

bool ShownInView(const FormWindow& window, const QWidget& control)
{
    const QRect view = window.viewport()->rect();
    const QRect place(control.mapTo(window.viewport(), QPoint(0, 0)), control.size());
    // A control longer than the view shows its start.
    const auto shownAlong = [](int start, int end, int viewStart, int viewEnd) {
        // For example, on a view spanning 0 to 99, a span from 10 to 300 counts as shown because
        // it is longer than the view and starts inside it.
        return start >= viewStart && (end <= viewEnd || end - start > viewEnd - viewStart);
    };
    return shownAlong(place.left(), place.right(), view.left(), view.right()) &&
           shownAlong(place.top(), place.bottom(), view.top(), view.bottom());
}
