/*
 * Asks for a new depreciation value and hands it back as text. The validator limits what can be
 * typed, the confirm button refuses what is still no number and asks once more, and only then are
 * the outputs set. done() copies them to properties on confirming and on cancelling alike, so a
 * caller has to look at Alteracao_OK before using the value.
 */
#include "client/assets/UfrmAlterar_Valor_Depreciacao.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowFit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

TfrmAlterar_Valor_Depreciacao::TfrmAlterar_Valor_Depreciacao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAlterar_Valor_Depreciacao"));
    setWindowTitle(QStringLiteral("Alteração de Valor de Depreciação"));

    vx::FormBuilder form(this);
    auto linha = form.row();
    edtNovo_Valor = linha.field<QLineEdit>(QStringLiteral("Novo valor"), QStringLiteral("edtNovo_Valor"));
    // Digits and one decimal comma: "1,2,3" is no value.
    edtNovo_Valor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*,?\\d*")), edtNovo_Valor));
    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnConfirmar"), QStringLiteral("Confirmar"), [this] { btnConfirmarClick(); });
    // Kept from being auto-default, so that Enter does not cancel when the focus is here.
    botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { reject(); })->setAutoDefault(false);
    // A fixed size that keeps the caption whole.
    setFixedSize(std::max(sizeHint().width(), vx::titleWidth(this)), sizeHint().height());
}

void TfrmAlterar_Valor_Depreciacao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    vx::takeProperty(this, "Identificador", Identificador);
}

void TfrmAlterar_Valor_Depreciacao::btnConfirmarClick()
{
    const QString texto = edtNovo_Valor->text().trimmed();
    // The validator's pattern has only optional parts, so an empty text and a lone comma both
    // match it and have to be caught here. "5," and ",5" pass.
    if (texto.isEmpty() || texto == QStringLiteral(",")) {
        vx::information(QStringLiteral("Você deve informar o novo valor da depreciação do Ativo"));
        edtNovo_Valor->setFocus();
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma novo valor da depreciação?")))
        return;
    // "12,5" is handed over as it is, comma included; turning it into a number is left to the
    // caller. Both outputs are set before accept(), which publishes them through done().
    Novo_Valor = texto;
    Alteracao_OK = true;
    accept();
}

void TfrmAlterar_Valor_Depreciacao::done(int result)
{
    setProperty("Alteracao_OK", Alteracao_OK);
    setProperty("Novo_Valor", Novo_Valor);
    QDialog::done(result);
}

void registerWindows_UfrmAlterar_Valor_Depreciacao()
{
    vx::registerWindow<TfrmAlterar_Valor_Depreciacao>(QStringLiteral("TfrmAlterar_Valor_Depreciacao"));
}
