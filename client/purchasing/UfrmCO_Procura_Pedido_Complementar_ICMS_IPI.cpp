/*
 * Lets the user pick one of a supplier's complementary ICMS or IPI orders and hands it to the
 * window that opened the dialog. The first show takes the caller's properties into the fields and
 * runs the query; a double click marks the choice and closes; done then publishes the result,
 * whichever way the dialog ends. Pedido_Selecionado lives twice: as a bool member that records the
 * choice, and as a property that carries the order's number.
 */
#include "client/purchasing/UfrmCO_Procura_Pedido_Complementar_ICMS_IPI.h"

#include "client/purchasing/Linha_Escolhida.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>

TfrmCO_Procura_Pedido_Complementar_ICMS_IPI::TfrmCO_Procura_Pedido_Complementar_ICMS_IPI(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Procura_Pedido_Complementar_ICMS_IPI"));
    setWindowTitle(QStringLiteral("Procura de Pedidos"));
    using FT = vx::FieldType;
    vx::declareFields(cdsCO_Pedido, {{"ID_Pedido_Compra", "Pedido", FT::Integer},
                                     {"Descricao_Item", "Descrição", FT::String, 60},
                                     {"Vlr_Tot_ICMS_Complementar", "Vlr. ICMS", FT::BCD, 18},
                                     {"Vlr_Tot_IPI_Complementar", "Vlr. IPI", FT::BCD, 18},
                                     {"ID_Condicao_Pagamento", "Condição de Pagamento", FT::Integer}});
    for (const char *valor : {"Vlr_Tot_ICMS_Complementar", "Vlr_Tot_IPI_Complementar"}) {
        vx::Field *f = cdsCO_Pedido.fieldByName(QString::fromLatin1(valor));
        f->setPrecision(18, 2);
        f->setDisplayFormat(QStringLiteral("#0.00"));
    }
    // Hidden from the grid but kept in the data set, because done leaves the columns of the chosen
    // row for the caller.
    cdsCO_Pedido.fieldByName(QStringLiteral("ID_Condicao_Pagamento"))->setVisible(false);
    cdsCO_Pedido.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido"));
    dsCO_Pedido.setDataSet(&cdsCO_Pedido);

    vx::FormBuilder form(this);
    lbFornecedor = form.add<QLabel>(QStringLiteral("lbFornecedor"), new QLabel, QStringLiteral("Fornecedor"));
    dbgPedidos = form.add<vx::DBGrid>(QStringLiteral("dbgPedidos"), new vx::DBGrid(&dsCO_Pedido), QStringLiteral("Pedidos"));
    dbgPedidos->setReadOnly(true);
    dbgPedidos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPedidos->setMinimumHeight(200);
    dbgPedidos->onDoubleClick = [this] { Escolher(); };
}

void TfrmCO_Procura_Pedido_Complementar_ICMS_IPI::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event again when a hidden dialog is shown again; the flag keeps the inputs
    // and the query to the first one.
    if (Mostrado_)
        return;
    Mostrado_ = true;
    vx::takeProperty(this, "ID_do_Terceiro", ID_do_Terceiro);
    vx::takeProperty(this, "Razao_Social_Terceiro", Razao_Social_Terceiro);
    lbFornecedor->setText(Razao_Social_Terceiro);
    Pedido_Selecionado = false;
    vx::guarded([this] { Carregar_Pedidos(); });
}

void TfrmCO_Procura_Pedido_Complementar_ICMS_IPI::Carregar_Pedidos()
{
    // One receipt with a status other than 3 is enough to drop an order from the list; an order
    // whose receipts are all in status 3 is offered again.
    Reabrir_Tabela(cdsCO_Pedido,
                   QStringLiteral("Select A.ID_Pedido_Compra, Case When A.ID_CO_Tipo_Pedido = 16"
                                  " Then 'Serviços de Transporte (Complementar de ICMS)' Else 'Complementar ICMS e/ou IPI' End as Descricao_Item,"
                                  " A.Vlr_Tot_ICMS_Complementar, A.Vlr_Tot_IPI_Complementar, A.ID_Condicao_Pagamento  From CO_Pedido A"
                                  "  Where A.ID_Terceiro = %1 and A.ID_Empresa = %2 and A.ID_Status_Pedido_Compra = 3"
                                  " and A.ID_CO_Tipo_Pedido In (8, 16)"
                                  " and Not Exists (Select 1 From CO_Recebimento R Where R.ID_Pedido_Compra_NF_Compl = A.ID_Pedido_Compra"
                                  " and R.ID_Status_Recebimento <> 3)  Order By A.ID_Pedido_Compra")
                       .arg(vx::sqlNumber(ID_do_Terceiro), vx::sqlNumber(frmMain->Empresa_Atual)));
}

void TfrmCO_Procura_Pedido_Complementar_ICMS_IPI::Escolher()
{
    if (!cdsCO_Pedido.active() || cdsCO_Pedido.isEmpty())
        return;
    Pedido_Selecionado = true;
    accept();
}

void TfrmCO_Procura_Pedido_Complementar_ICMS_IPI::done(int result)
{
    // The flag alone is not enough, since the row must still be there when its columns are read.
    // Escape or the window's close button leaves the flag false, and the caller gets 0.
    const bool escolhido = Pedido_Selecionado && cdsCO_Pedido.active() && !cdsCO_Pedido.isEmpty();
    if (escolhido)
        Deixar_Linha_Escolhida(*this, cdsCO_Pedido);
    // The receipt window reads the chosen order's number.
    setProperty("Pedido_Selecionado", escolhido ? int(cdsCO_Pedido.fieldByName(QStringLiteral("ID_Pedido_Compra"))->asInteger()) : 0);
    // The base class hides the dialog and ends its exec here, so the properties have to be set
    // before this call.
    QDialog::done(result);
}

void registerWindows_UfrmCO_Procura_Pedido_Complementar_ICMS_IPI()
{
    vx::registerWindow<TfrmCO_Procura_Pedido_Complementar_ICMS_IPI>(QStringLiteral("TfrmCO_Procura_Pedido_Complementar_ICMS_IPI"));
}
