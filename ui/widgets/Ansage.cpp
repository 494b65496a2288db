#include "ui/widgets/Ansage.h"

namespace {

TAnsageMacher& Macher() {
    static TAnsageMacher macher = nullptr;
    return macher;
}

}  // namespace

void AnsageMacherSetzen(TAnsageMacher macher) { Macher() = macher; }

TAuswahlMelder::TAuswahlMelder(QWidget* kalender)
    : ansage_(Macher() != nullptr ? Macher()(kalender) : nullptr) {}
