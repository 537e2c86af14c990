// Enter in a control runs the window's action instead of reaching the control or the dialog's
// default button; other keys reach the control.

#include "platform/widgets/FocusEvents.h"
#include "tests/support/Harness.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vx::test;

TEST(EnterKey, EnterAndReturnRunTheHandler_OtherKeysReachTheControl_TheDefaultButtonDoesNotFire)
{
    QDialog janela;
    auto *layout = new QVBoxLayout(&janela);
    auto *edit = new QLineEdit(&janela);
    auto *padrao = new QPushButton(QStringLiteral("OK"), &janela);
    padrao->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(padrao);
    int filtrou = 0, padraoClicado = 0;
    QObject::connect(padrao, &QPushButton::clicked, [&] { ++padraoClicado; });
    vx::onEnterKey(edit, [&] { ++filtrou; });
    showWindow(&janela);
    typeText(edit, QStringLiteral("OC-2"));
    pressKey(edit, Qt::Key_Return);
    pressKey(edit, Qt::Key_Enter);
    EXPECT_EQ(filtrou, 2);
    EXPECT_EQ(padraoClicado, 0);
    EXPECT_EQ(edit->text(), "OC-2");
    EXPECT_TRUE(janela.isVisible());
}
