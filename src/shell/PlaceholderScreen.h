#pragma once
/** @brief Stands in for a page whose area has not registered it yet: shows its identifier. */

#include "ui/Label.h"
#include "ui/Screen.h"

namespace shell {

class PlaceholderScreen : public ui::Screen
{
    Q_OBJECT
    Q_PROPERTY(ui::Label *Name READ Name CONSTANT)

public:
    ui::Label *Name() const { return m_name; }

protected:
    void loadView() override;

private:
    ui::Label *m_name = nullptr;
};

} // namespace shell
