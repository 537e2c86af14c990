/*
 * Builds a one-field dialog that closes through btnGravarClick once the reason is not blank, so
 * the caller gets a usable text back after the modal call.
 */
#include "client/sales/UfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QLineEdit>
#include <QPushButton>

TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao::TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Ficha_Tec_Cliente_Motivo_Alteracao"));
    setWindowTitle(QStringLiteral("Ficha Técnica de Produtos"));
    // CustomizeWindowHint drops the default title-bar buttons, and as no close hint is added the
    // frame offers no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    vx::FormBuilder form(this);
    edtMotivo_Alteracao = form.field<QLineEdit>(QStringLiteral("Motivo da Alteração"), QStringLiteral("edtMotivo_Alteracao"));
    edtMotivo_Alteracao->setMinimumWidth(420);
    auto botoes = form.row();
    botoes.stretch();
    QPushButton *gravar = botoes.button(QStringLiteral("btnGravar"), QStringLiteral("&Gravar"), [this] { btnGravarClick(); });
    // Enter in the text box therefore saves.
    gravar->setDefault(true);
}

void TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao::btnGravarClick()
{
    // Blanks alone do not count as a reason. The trim serves this test only: the caller reads the
    // text as typed.
    if (edtMotivo_Alteracao->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Necessário informar o motivo da alteração"));
        edtMotivo_Alteracao->setFocus();
        return;
    }
    accept();
}

// Escape and the window manager's close would leave the save without its reason.
void TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao::reject() {}
