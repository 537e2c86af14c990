/*
 * Lets the user edit the principal, interest and fine paid on a title and returns them through the
 * members that brought the old amounts. showEvent copies the members into the editors; btnOKClick
 * copies them back only when every editor commits and Recusa_Valores_Pagos raises no objection. A
 * refused edit therefore leaves the members as they were and the dialog open.
 */
#include "client/finance/UfrmAltera_Vlrs_Titulo_em_Movimento.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QPushButton>
#include <QShowEvent>

TfrmAltera_Vlrs_Titulo_em_Movimento::TfrmAltera_Vlrs_Titulo_em_Movimento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAltera_Vlrs_Titulo_em_Movimento"));
    setWindowTitle(QStringLiteral("Alterar Valores"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    vx::FormBuilder form(this);
    auto l = form.row();
    const auto valor = [&](const QString &legenda, const QString &nome) {
        auto *e = l.field(legenda, nome, new vx::DBCalcEdit);
        e->setDisplayFormat(QStringLiteral("0.00"));
        return e;
    };
    edtValor_Pagto = valor(QStringLiteral("Vlr. Pagto."), QStringLiteral("edtValor_Pagto"));
    edtJuros = valor(QStringLiteral("Juros Pago"), QStringLiteral("edtJuros"));
    edtMulta = valor(QStringLiteral("Multa Paga"), QStringLiteral("edtMulta"));
    auto acoes = form.row();
    acoes.stretch();
    btnOK = acoes.button(QStringLiteral("btnOK"), QStringLiteral("OK"), [this] { btnOKClick(); });
    btnOK->setDefault(true);
}

void TfrmAltera_Vlrs_Titulo_em_Movimento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A restore after minimising also sends a show event; reloading there would overwrite what the
    // user has typed.
    if (event->spontaneous())
        return;
    edtValor_Pagto->setValue(Valor_Pagto);
    edtJuros->setValue(Juros);
    edtMulta->setValue(Multa);
}

void TfrmAltera_Vlrs_Titulo_em_Movimento::btnOKClick()
{
    // All three must commit before any value is read; the first that fails ends the click with
    // nothing changed.
    for (vx::DBCalcEdit *e : {edtValor_Pagto, edtJuros, edtMulta})
        if (!e->commit())
            return;
    const Valores_Pagos_Titulo novos{edtValor_Pagto->value(), edtJuros->value(), edtMulta->value()};
    // The members still hold the amounts as opened, so old and new can be compared. An empty text
    // means accepted.
    const QString recusa = Recusa_Valores_Pagos({Valor_Pagto, Juros, Multa}, novos,
                                                Permitir_Somente_Valores_Negativos_devido_ao_Processo_de_Reativacao_de_Titulos_a_Receber);
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    Valor_Pagto = novos.Principal;
    Juros = novos.Juros;
    Multa = novos.Multa;
    Atualizar_Valores = true;
    accept();
}
