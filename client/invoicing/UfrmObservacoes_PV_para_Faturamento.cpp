/*
 * Gathers the notes of the sales orders behind one invoice into a read-only text and records
 * whether the user confirmed them. On showing, the invoice's series and number are taken from
 * properties if present, then Mostrar_Observacoes reads the orders and fills the memo. The buttons
 * set Leitura_Observacoes_OK and end the dialog, and done publishes that flag as a property for
 * openers that know the window only by name.
 */
#include "client/invoicing/UfrmObservacoes_PV_para_Faturamento.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmObservacoes_PV_para_Faturamento::TfrmObservacoes_PV_para_Faturamento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmObservacoes_PV_para_Faturamento"));
    setWindowTitle(QStringLiteral("Observações dos Pedidos de Venda em Faturamento"));
    auto *layout = new QVBoxLayout(this);
    mmObservacoes_PV = new QPlainTextEdit;
    mmObservacoes_PV->setObjectName(QStringLiteral("mmObservacoes_PV"));
    mmObservacoes_PV->setReadOnly(true);
    mmObservacoes_PV->setMinimumSize(560, 300);
    layout->addWidget(mmObservacoes_PV);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(QStringLiteral("Ok"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        // Set before accept, because accept leads to done, which copies the flag into the
        // property.
        Leitura_Observacoes_OK = true;
        accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        Leitura_Observacoes_OK = false;
        reject();
    });
}

void TfrmObservacoes_PV_para_Faturamento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window also sends a show event; leaving here avoids reading the orders
    // again and resetting the text being read.
    if (event->spontaneous())
        return;
    // Openers through the registry give the invoice as properties.
    if (const QVariant v = vx::takeProperty(this, "ID_Serie"); v.isValid())
        ID_Serie = v.toInt();
    // An opener that knows the class may have set the fields directly. Testing for a valid value
    // keeps those numbers when no property was given, where a plain conversion would turn them
    // into 0.
    if (const QVariant v = vx::takeProperty(this, "ID_Nota_Fiscal"); v.isValid())
        ID_Nota_Fiscal = v.toInt();
    vx::guarded([this] { Mostrar_Observacoes(); });
}

void TfrmObservacoes_PV_para_Faturamento::done(int result)
{
    // Ok, Cancelar and Escape all end in done, so this one place covers every result. The property
    // is written before the base call, which hides the dialog and emits its finished signals.
    // Leaving by Escape without pressing a button publishes the initial false.
    setProperty("Leitura_Observacoes_OK", Leitura_Observacoes_OK);
    QDialog::done(result);
}

// One block per sales order of the invoice's items, in the order read, a blank line between.
void TfrmObservacoes_PV_para_Faturamento::Mostrar_Observacoes()
{
    // The invoice items only supply order numbers; the notes are read from the orders themselves.
    // Using "in" with the subselect gives each order once, however many of its items the invoice
    // bills.
    Abrir_Tabela(cdsObservacoes_PV, QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido"),
                 QStringLiteral("Select ID_Pedido_Venda, Observacoes_PV  From VD_Pedido  Where ID_Pedido_Venda in "
                                "(Select Distinct ID_Pedido_Venda   From FA_Nota_Fiscal_Item   Where ID_Serie = ")
                     + vx::sqlNumber(ID_Serie) + QStringLiteral("    and ID_Nota_Fiscal = ") + vx::sqlNumber(ID_Nota_Fiscal)
                     + QStringLiteral(")"));
    QStringList blocos;
    for (cdsObservacoes_PV.first(); !cdsObservacoes_PV.eof(); cdsObservacoes_PV.next())
        blocos << QStringLiteral("PV - ") + cdsObservacoes_PV.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asString() + QStringLiteral(": ")
                      + cdsObservacoes_PV.fieldByName(QStringLiteral("Observacoes_PV"))->asString();
    // Orders 101 and 102 become "PV - 101: ...", an empty line and "PV - 102: ...". An order
    // without notes still shows its heading, and no orders at all leaves the memo empty.
    mmObservacoes_PV->setPlainText(blocos.join(QStringLiteral("\n\n")));
}

void registerWindows_UfrmObservacoes_PV_para_Faturamento()
{
    vx::registerWindow<TfrmObservacoes_PV_para_Faturamento>(QStringLiteral("TfrmObservacoes_PV_para_Faturamento"));
}
