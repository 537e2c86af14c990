/*
 * Asks for a commission percentage and hands back the typed value with a flag saying that the user
 * confirmed it. Solicitar_Percentual_Comissao opens the window by its registered name, passes the
 * inputs as properties and reads the outputs the same way. FormShow takes those inputs when the
 * window appears, and btnAlterarClick stores the outputs before closing.
 */
#include "client/sales/UfrmAlteracao_Percentual_de_Comissao_sobre_Vendas.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowFit.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas::TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAlteracao_Percentual_de_Comissao_sobre_Vendas"));
    setWindowTitle(QStringLiteral("Alteração de Percentual de Comissão "));
    vx::FormBuilder form(this);
    lblTitulo = form.label(QStringLiteral("lblTitulo"), QStringLiteral("Percentual de Comissão sobre Vendas"));
    QFont fonte = lblTitulo->font();
    fonte.setBold(true);
    lblTitulo->setFont(fonte);
    auto linha = form.row();
    edtPercentual = linha.field(QStringLiteral("%"), QStringLiteral("edtPercentual"), new vx::DBCalcEdit);
    edtPercentual->setDisplayFormat(QStringLiteral("0.00"));
    edtPercentual->setDotAsComma(true);
    edtPercentual->setFixedWidth(80);
    linha.stretch();
    btnAlterar = linha.button(QStringLiteral("btnAlterar"), QStringLiteral("Alterar"), [this] { btnAlterarClick(); });
    btnAlterar->setToolTip(QStringLiteral("Aprovar"));
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. Skipping them keeps FormShow from running again over what the user has typed.
void TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas::FormShow()
{
    vx::takeProperty(this, "Comissao_Comprador", Comissao_Comprador);
    // Without the property the edit is left alone, so a percentage that the caller put straight
    // into the control survives.
    if (const QVariant v = vx::takeProperty(this, "edtPercentual"); v.isValid())
        edtPercentual->setValue(vx::Decimal::tryParse(v.toString()));
    setWindowTitle(Comissao_Comprador ? QStringLiteral("Alterar Percentual de Comissão do Comprador")
                                      : QStringLiteral("Alterar Percentual de Comissão sobre Vendas"));
    lblTitulo->setText(Comissao_Comprador ? QStringLiteral("Percentual de Comissão do Comprador")
                                          : QStringLiteral("Percentual de Comissão sobre Vendas"));
    vx::fitToScreen(this); // wide enough for the title just chosen
    edtPercentual->setFocus();
}

// The result goes into the members for callers that hold the class and into properties for those
// that only have a QWidget. Both are set before accept(), so they are in place when the dialog
// closes.
void TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas::btnAlterarClick()
{
    Percentual_Comissao_Alterado = edtPercentual->valueAsTyped();
    Alterar_Percentual = true;
    setProperty("Percentual_Comissao_Alterado", Percentual_Comissao_Alterado.toString());
    setProperty("Alterar_Percentual", true);
    accept();
}

bool Solicitar_Percentual_Comissao(QWidget *owner, const vx::Decimal &Atual, bool Comissao_Comprador, vx::Decimal &Novo)
{
    // Closing the window without "Alterar" leaves the property unset, and toBool() on a missing
    // property is false.
    bool alterar = false;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas"), owner,
        [&](QWidget &janela) {
            // The percentage travels as text in both directions, written by toString() and read
            // back by tryParse(), so no binary floating point comes in between.
            janela.setProperty("edtPercentual", Atual.toString());
            janela.setProperty("Comissao_Comprador", Comissao_Comprador);
        },
        [&](QWidget &janela) {
            alterar = janela.property("Alterar_Percentual").toBool();
            // Novo is written even when the change was not confirmed, and becomes 0 if there is no
            // readable text, so callers must use it only after a true result.
            Novo = vx::Decimal::tryParse(janela.property("Percentual_Comissao_Alterado").toString()).value_or(vx::Decimal());
        });
    return alterar;
}

void registerWindows_UfrmAlteracao_Percentual_de_Comissao_sobre_Vendas()
{
    // The registered name must stay identical to the one Solicitar_Percentual_Comissao opens.
    vx::registerWindow<TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas>(QStringLiteral("TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas"));
}
