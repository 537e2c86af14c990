/*
 * Asks for a one-line reason and stays open until there is one. The button, the Escape key and
 * code calling accept or reject all end in done, which makes the check itself, leaves the text as
 * a property and only then lets QDialog close.
 */
#include "client/sales/UfrmVD_Pedido_Venda_Motivo_Alteracao.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmVD_Pedido_Venda_Motivo_Alteracao::TfrmVD_Pedido_Venda_Motivo_Alteracao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Pedido_Venda_Motivo_Alteracao"));
    setWindowTitle(QStringLiteral("Pedido de Venda"));
    // With only the title hint given, the title bar has no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    vx::FormBuilder form(this);
    lbl_Motivo_Alteracao = form.field<QLineEdit>(QStringLiteral("Motivo da Alteração"), QStringLiteral("lbl_Motivo_Alteracao"));
    lbl_Motivo_Alteracao->setMaxLength(100);
    lbl_Motivo_Alteracao->setMinimumWidth(480);
    auto botoes = form.row();
    botoes.stretch();
    btnSair = botoes.button(QStringLiteral("btnSair"), QStringLiteral("&Gravar"), [this] { btnSairClick(); });
    btnSair->setDefault(true);
}

bool TfrmVD_Pedido_Venda_Motivo_Alteracao::Motivo_Informado()
{
    if (!lbl_Motivo_Alteracao->text().trimmed().isEmpty())
        return true;
    vx::information(QStringLiteral("É obrigatório informar um motivo para a Alteração de um PV Aprovado!"));
    return false;
}

void TfrmVD_Pedido_Venda_Motivo_Alteracao::btnSairClick()
{
    if (Motivo_Informado())
        accept();
}

void TfrmVD_Pedido_Venda_Motivo_Alteracao::done(int result)
{
    // Returning before QDialog::done is what keeps the dialog open. A click on the button passes
    // here a second time, silently, as the text is already filled.
    if (!Motivo_Informado())
        return;
    // Stored as typed: trimming serves only the check, so blanks alone are refused but surrounding
    // spaces are kept.
    setProperty("Motivo_Alteracao", lbl_Motivo_Alteracao->text());
    QDialog::done(result);
}

void registerWindows_UfrmVD_Pedido_Venda_Motivo_Alteracao()
{
    vx::registerWindow<TfrmVD_Pedido_Venda_Motivo_Alteracao>(QStringLiteral("TfrmVD_Pedido_Venda_Motivo_Alteracao"));
}
