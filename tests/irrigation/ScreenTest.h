#pragma once
// What the screens' tests share: each case starts from the program's state after start, with the
// irrigation screens registered and a stand-in controller listening, and closes what it opened.

#include "Fixtures.h"
#include "Recorder.h"

#include "irrigation/Register.h"
#include "ui/Layout.h"
#include "ui/NavigationStack.h"
#include "ui/Screen.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class ScreenTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<Recorder> controller;
    std::unique_ptr<ui::NavigationStack> stack;

    // The irrigation page, loaded as the root of its navigation stack, over this document.
    ui::Screen *openPage(const core::StatusDocument &doc)
    {
        core::AppState::shared().statusDocument = doc;
        stack = std::make_unique<ui::NavigationStack>(ui::Layout::shared().instantiate("Ontozo"));
        stack->rootScreen()->loadViewIfNeeded();
        return stack->rootScreen();
    }

private slots:
    void initTestCase() { irrigation::registerScreens(); }

    void init()
    {
        fixtures::freshState();
        controller = std::make_unique<Recorder>();
        QVERIFY(controller->start());
    }

    void cleanup()
    {
        stack.reset();
        controller.reset();
    }
};
