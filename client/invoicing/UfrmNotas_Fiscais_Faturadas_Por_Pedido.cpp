/*
 * Lists invoices of the current company that have items of a given sales order or loading, and
 * opens the one double-clicked. The constructor only prepares the fields, the provider and the
 * grid; the query waits for showEvent, because the criteria arrive after construction. showEvent
 * writes the two header lines and builds the select from the same two fields. The double click
 * then hands the key of the current row to the invoice window.
 */
#include "client/invoicing/UfrmNotas_Fiscais_Faturadas_Por_Pedido.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QFont>
#include <QLabel>
#include <QShowEvent>

TfrmNotas_Fiscais_Faturadas_Por_Pedido::TfrmNotas_Fiscais_Faturadas_Por_Pedido(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmNotas_Fiscais_Faturadas_Por_Pedido"));
    setWindowTitle(QStringLiteral("NF´s Faturadas"));
    resize(460, 320);
    // Series and company are hidden from the grid but must stay declared and selected: together
    // with the invoice number they form the key that the double click passes on.
    vx::declareFields(cdsFA_Nota_Fiscal, {{"ID_Nota_Fiscal", "NF", vx::FieldType::Integer},
                                          {"Data_Emissao_NF_Fat", "Data Emissão", vx::FieldType::DateTime},
                                          {"NFE_Data_Protocolo_Autoriz", "Data Ativação SEFAZ", vx::FieldType::DateTime},
                                          {"ID_Serie", "Série", vx::FieldType::Integer, 0, vx::Hidden},
                                          {"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden}});
    cdsFA_Nota_Fiscal.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"));
    dsFA_Nota_Fiscal.setDataSet(&cdsFA_Nota_Fiscal);
    // With automatic editing off here and the grid read-only below, the list serves for viewing
    // and choosing only.
    dsFA_Nota_Fiscal.setAutoEdit(false);

    vx::FormBuilder form(this);
    lblCliente = form.label(QStringLiteral("lblCliente"), QString());
    lblPedido = form.label(QStringLiteral("lblPedido"), QString());
    for (QLabel *linha : {lblCliente, lblPedido}) {
        QFont negrito = linha->font();
        negrito.setBold(true);
        linha->setFont(negrito);
    }
    gridNotas_Fiscais = form.add(QStringLiteral("gridNotas_Fiscais"), new vx::DBGrid(&dsFA_Nota_Fiscal), windowTitle());
    gridNotas_Fiscais->setReadOnly(true);
    gridNotas_Fiscais->onDoubleClick = [this] { gridNotas_FiscaisDblClick(); };
}

void TfrmNotas_Fiscais_Faturadas_Por_Pedido::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Without this return each of them would run the query again and could move the user
    // off the current row.
    if (event->spontaneous())
        return;
    // Taken before anything else, since the captions and the select below both depend on these two
    // fields.
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    vx::takeProperty(this, "ID_Carregamento", ID_Carregamento);
    // The customer is found through the order, so a list opened for a loading alone leaves this
    // line blank.
    lblCliente->setText(ID_Pedido_Venda > 0 ? Select_Generico_Valor_SVD(QStringLiteral("Select T.Nome_Fantasia From VD_Pedido P, PG_Terceiro T "
                                                                                       "Where T.ID_Terceiro = P.ID_Terceiro and P.ID_Pedido_Venda = ")
                                                                        + vx::sqlNumber(ID_Pedido_Venda))
                                                  .trimmed()
                                            : QString());
    // The order wins the caption when both numbers are given, although the select below then
    // applies both.
    if (ID_Pedido_Venda > 0)
        lblPedido->setText(QStringLiteral("Pedido de Venda: ") + Preencher_Zeros_Esquerda(QString::number(ID_Pedido_Venda), 6));
    else if (ID_Carregamento > 0)
        lblPedido->setText(QStringLiteral("Carregamento: ") + Preencher_Zeros_Esquerda(QString::number(ID_Carregamento), 6));
    else
        lblPedido->clear();

    // The join yields one row per matching item, so Distinct is what keeps an invoice with three
    // items of the order from appearing three times. The columns all come from the invoice, which
    // makes those rows identical.
    QString sql = QStringLiteral("Select Distinct F.ID_Nota_Fiscal, F.Data_Emissao_NF_Fat, F.ID_Empresa, F.ID_Serie, F.NFE_Data_Protocolo_Autoriz "
                                 "From FA_Nota_Fiscal F, FA_Nota_Fiscal_Item I Where I.ID_Serie = F.ID_Serie "
                                 "and I.ID_Nota_Fiscal = F.ID_Nota_Fiscal and F.ID_Status_Faturamento = 3 and F.ID_Empresa = ")
                  + vx::sqlNumber(frmMain->Empresa_Atual);
    // Both conditions test the same item row, so with both numbers set an item has to belong to
    // that order and that loading. With neither set, only the company and status conditions
    // remain.
    if (ID_Pedido_Venda > 0)
        sql += QStringLiteral(" and I.ID_Pedido_Venda = ") + vx::sqlNumber(ID_Pedido_Venda);
    if (ID_Carregamento > 0)
        sql += QStringLiteral(" and I.ID_Carregamento = ") + vx::sqlNumber(ID_Carregamento);
    Reabrir_Tabela(cdsFA_Nota_Fiscal, sql + QStringLiteral(" Order By F.ID_Nota_Fiscal"));
}

void TfrmNotas_Fiscais_Faturadas_Por_Pedido::gridNotas_FiscaisDblClick()
{
    // A double click can also land on a list without rows, where there is no key to read.
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    const auto inteiro = [this](const char *campo) { return cdsFA_Nota_Fiscal.fieldByName(QString::fromLatin1(campo))->asInteger(); };
    // Copied into locals before the other window opens, so the values do not depend on where the
    // list's cursor stands later.
    const qint64 empresa = inteiro("ID_Empresa"), serie = inteiro("ID_Serie"), nota = inteiro("ID_Nota_Fiscal");
    // The callback captures the locals by reference, so it has to run before open returns. The
    // property names must match the ones the invoice window reads.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Empresa", empresa);
        janela.setProperty("ID_Serie", serie);
        janela.setProperty("ID_Nota_Fiscal", nota);
    });
}

void registerWindows_UfrmNotas_Fiscais_Faturadas_Por_Pedido()
{
    vx::registerWindow<TfrmNotas_Fiscais_Faturadas_Por_Pedido>(QStringLiteral("TfrmNotas_Fiscais_Faturadas_Por_Pedido"));
}
