/*
 * Offers the sales order items that may have come from one quotation and hands the confirmed one
 * back to the opener. The constructor binds the dataset and builds a read-only grid but reads
 * nothing. The first show takes the two input ids from the window's properties and opens the
 * select built from them. A double-click asks for confirmation, stores the order and item in
 * fields and properties and accepts the dialog. If the dialog is left in another way, those result
 * properties are not set.
 */
#include "client/sales/UfrmVD_Cotacao_Busca_Pedido_Venda.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

TfrmVD_Cotacao_Busca_Pedido_Venda::TfrmVD_Cotacao_Busca_Pedido_Venda(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Cotacao_Busca_Pedido_Venda"));
    setWindowTitle(QStringLiteral("PV Gerado pela Cotação"));
    resize(980, 360);
    cdsVD_Pedido_Cotacao.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item"));
    dsVD_Pedido_Cotacao.setDataSet(&cdsVD_Pedido_Cotacao);
    vx::FormBuilder form(this);
    dbgVD_Pedido_Cotacao = form.add(QStringLiteral("dbgVD_Pedido_Cotacao"), new vx::DBGrid(&dsVD_Pedido_Cotacao), QStringLiteral("Pedidos de Venda"));
    dbgVD_Pedido_Cotacao->setReadOnly(true);
    dbgVD_Pedido_Cotacao->setColumns({
        {QStringLiteral("Nome_Fantasia_Empresa"), QStringLiteral("Empresa")},
        {QStringLiteral("ID_Pedido_Venda"), QStringLiteral("Pedido Venda")},
        {QStringLiteral("ID_Pedido_Venda_Item"), QStringLiteral("Item")},
        {QStringLiteral("Descricao_Material_PV"), QStringLiteral("Descrição Material")},
        {QStringLiteral("Qtde_Total_Pedida_Item_PV"), QStringLiteral("Qtde Pedida")},
        {QStringLiteral("Valor_Unitario_Item_PV"), QStringLiteral("Valor Unitário")},
        {QStringLiteral("Status_Pedido"), QStringLiteral("Status Pedido")},
    });
    dbgVD_Pedido_Cotacao->onDoubleClick = [this] { dbgVD_Pedido_CotacaoDblClick(); };
}

QString TfrmVD_Cotacao_Busca_Pedido_Venda::Sentenca_Pedidos_da_Cotacao(int ID_Cotacao_Venda, int ID_Representante_Sugerido)
{
    // C and CR are joined on fixed ids, so each brings in one row whose document is compared with
    // the order's. Matching by CNPJ_CPF instead of by id also finds orders under another
    // ID_Terceiro or ID_Representante with the same document. A quotation whose ID_Terceiro is
    // null yields no rows, because the inner join to CT fails. GetDate() carries the time of day:
    // when run at 15:00, an order stamped midnight exactly 90 days earlier is already out. The
    // Left Join keeps items whose status has no description row.
    return QStringLiteral("Select E.Nome_Fantasia_Empresa, I.ID_Pedido_Venda, I.ID_Pedido_Venda_Item, I.Descricao_Material_PV,"
                          " I.Qtde_Total_Pedida_Item_PV, I.Valor_Unitario_Item_PV, S.Descr_Status_Pedido_Venda as Status_Pedido"
                          "  From VD_Pedido_Item I"
                          "  Inner Join VD_Pedido P On P.ID_Pedido_Venda = I.ID_Pedido_Venda"
                          "  Inner Join PG_Empresa E On E.ID_Empresa = P.ID_Empresa"
                          "  Inner Join PG_Terceiro T On T.ID_Terceiro = P.ID_Terceiro"
                          "  Inner Join PG_Representante R On R.ID_Representante = P.ID_Representante"
                          "  Inner Join VD_Cotacao C On C.ID_Cotacao_Venda = %1"
                          "  Inner Join PG_Terceiro CT On CT.ID_Terceiro = C.ID_Terceiro"
                          "  Inner Join PG_Representante CR On CR.ID_Representante = %2"
                          "  Left Join VD_Status_Pedido S On S.ID_Status_Pedido_Venda = P.ID_Status_Pedido_Venda"
                          " Where T.CNPJ_CPF = CT.CNPJ_CPF and R.CNPJ_CPF_Representante = CR.CNPJ_CPF_Representante"
                          "   and P.ID_Status_Pedido_Venda In (5, 10, 9)"
                          "   and Not Exists (Select 1 From VD_Cotacao V Where V.ID_Pedido_Venda = I.ID_Pedido_Venda"
                          "    and V.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item)"
                          "   and P.Data_Emissao_PV > GetDate() - 90"
                          " Order By I.ID_Pedido_Venda, I.ID_Pedido_Venda_Item")
        .arg(vx::sqlNumber(ID_Cotacao_Venda), vx::sqlNumber(ID_Representante_Sugerido));
}

void TfrmVD_Cotacao_Busca_Pedido_Venda::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can receive several show events; the flag lets only the first one read the
    // properties and run the select.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmVD_Cotacao_Busca_Pedido_Venda::FormShow()
{
    // A property the opener did not set leaves the field as it was, so ids assigned directly to
    // the public fields before the show also work.
    auto inteiro = [this](const char *nome, int &destino) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            destino = v.toInt();
    };
    inteiro("ID_Cotacao_Venda", ID_Cotacao_Venda);
    inteiro("ID_Representante_Sugerido", ID_Representante_Sugerido);
    Reabrir_Tabela(cdsVD_Pedido_Cotacao, Sentenca_Pedidos_da_Cotacao(ID_Cotacao_Venda, ID_Representante_Sugerido));
    // The formats are set after the select has been opened, and a column the dataset does not have
    // is skipped.
    if (vx::Field *q = cdsVD_Pedido_Cotacao.fieldByName(QStringLiteral("Qtde_Total_Pedida_Item_PV")))
        q->setDisplayFormat(QStringLiteral("0.000"));
    if (vx::Field *v = cdsVD_Pedido_Cotacao.fieldByName(QStringLiteral("Valor_Unitario_Item_PV")))
        v->setDisplayFormat(QStringLiteral("#,##0.00"));
}

void TfrmVD_Cotacao_Busca_Pedido_Venda::dbgVD_Pedido_CotacaoDblClick()
{
    // A double-click can arrive while the grid has no rows, and the field reads below need a
    // current row.
    if (!cdsVD_Pedido_Cotacao.active() || cdsVD_Pedido_Cotacao.isEmpty())
        return;
    const int pedido = int(cdsVD_Pedido_Cotacao.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger());
    const int item = int(cdsVD_Pedido_Cotacao.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger());
    if (pedido <= 0)
        return;
    // Refusing leaves the dialog open with the result fields untouched, so another item can be
    // tried.
    if (!vx::confirm(QStringLiteral("Confirma que o PV/Item: %1/%2 foi Gerado da Cotação Nº %3 ?").arg(pedido).arg(item).arg(ID_Cotacao_Venda)))
        return;
    ID_Pedido_Venda_Gerado = pedido;
    ID_Pedido_Venda_Item_Gerado = item;
    // The results are stored before accept(), so they are in place when the opener regains
    // control.
    setProperty("ID_Pedido_Venda_Gerado", pedido);
    setProperty("ID_Pedido_Venda_Item_Gerado", item);
    accept();
}

void registerWindows_UfrmVD_Cotacao_Busca_Pedido_Venda()
{
    vx::registerWindow<TfrmVD_Cotacao_Busca_Pedido_Venda>(QStringLiteral("TfrmVD_Cotacao_Busca_Pedido_Venda"));
}
