/*
 * Asks for the owner of third-party lots and prints that owner's stock by raw-material code.
 * Choosing the owner stores its id in ID_Proprietario_do_Lote; processing turns that id and the
 * current company into one grouped select, keeps it in sSQL and hands it to the report, which
 * opens and previews it. The split into kinds of stock is done inside the select, so this window
 * reads no rows itself. It closes when the preview returns.
 */
#include "client/stock/UfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/stock/UfrmCE_Inventario_Mat_Terceiros_Detalhado.h"
#include "client/stock/UrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima::TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima"));
    setWindowTitle(QStringLiteral("Inventário de Materiais de Terceiros (Matéria-Prima)"));
    // The shared builder creates the controls and receives the two click handlers; the pointers
    // are copied into the members because the handlers reach the controls through them.
    const Materiais_Terceiros::Campos campos = Materiais_Terceiros::Montar_Campos(
        this, false, [this] { btnBuscar_Proprietario_LoteClick(); }, [this] { btnProcessarClick(); });
    edtProprietario_Lote = campos.edtProprietario_Lote;
    btnBuscar_Proprietario_Lote = campos.btnBuscar_Proprietario_Lote;
    btnProcessar = campos.btnProcessar;
}

void TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima::btnBuscar_Proprietario_LoteClick()
{
    // The id and the name are stored together, so the name on screen belongs to the owner the
    // select will filter by.
    Materiais_Terceiros::Buscar_Proprietario_Lote(this, [this](int terceiro, const QString &razao_social) {
        ID_Proprietario_do_Lote = terceiro;
        edtProprietario_Lote->setText(razao_social);
    });
}

// The fragments refer to aliases of the final select: A is the balance, B its lot and C that lot's
// first parent. Renaming one there means renaming it in the fragments too.
QString TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima::Montar_Selecao() const
{
    // An active, confirmed reservation of the balance for a sales-order item; %1 is the
    // condition on the item's customer material code.
    const QString reserva = QStringLiteral(
        "Exists (Select 1 From VD_Pedido_Item_Entrega_Reserva R, VD_Pedido_Item I"
        "  Where R.ID_Empresa = A.ID_Empresa and R.Serie_Lote = A.Serie_Lote and R.ID_Lote = A.ID_Lote"
        " and R.ID_Almoxarifado = A.ID_Almoxarifado and R.ID_Terceiro = A.ID_Terceiro"
        " and R.Reserva_Ativa = 'S' and R.Reserva_Confirm = 'S'"
        " and I.ID_Pedido_Venda = R.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = R.ID_Pedido_Venda_Item and %1)");
    // Either the lot's own description or the customer code of a reserved item marks the balance
    // as scrap. Upper lets "Chapa sucata" match as well.
    const QString sucata = QStringLiteral("(Upper(B.Descricao_Lote) like '%SUCATA%' or %1)")
                               .arg(reserva.arg(QStringLiteral("Upper(I.Codigo_Material_no_Cliente) like '%SUCATA%'")));
    // IsNull turns a missing customer code into empty text, so such a reservation still counts as
    // finished material; with a bare null the comparison would not be true and the balance would
    // be left out.
    const QString acabado = reserva.arg(QStringLiteral("Upper(IsNull(I.Codigo_Material_no_Cliente, '')) not like '%SUCATA%'"));
    // Exists keeps one row per balance: with two open processes on a balance of 500, the sum gains
    // 500, while a join would bring 1000.
    const QString processo = QStringLiteral(
        "(Exists (Select 1 From PR_Ordem_Producao_Processo W"
        "  Where W.Serie_Lote_Pai = A.Serie_Lote and W.ID_Lote_Pai = A.ID_Lote and W.ID_Almoxarifado_Pai = A.ID_Almoxarifado"
        " and W.ID_Terceiro_Pai = A.ID_Terceiro and W.ID_Status_Processo not in (3, 4))"
        " or Exists (Select 1 From PR_Ordem_Separacao_Item SI, PR_Ordem_Separacao SO"
        "  Where SI.ID_Empresa = A.ID_Empresa and SI.Serie_Lote = A.Serie_Lote and SI.ID_Lote = A.ID_Lote"
        " and SI.ID_Almoxarifado = A.ID_Almoxarifado and SI.ID_Terceiro = A.ID_Terceiro and SI.ID_Status_OS_Item = 1"
        " and SO.ID_Ordem_Separacao = SI.ID_Ordem_Separacao and SO.ID_Status_Ordem_Separacao not in (3, 4)))");
    // The customer's description of the raw material: the product of its first approved
    // technical sheet of the owner with that code.
    const QString descricao = QStringLiteral(
        "(Select Top 1 P.Descricao_Produto From VD_Ficha_Tec_Cliente_Produto T, CE_Produto P"
        "  Where T.ID_Terceiro = B.Proprietario_Lote and T.ID_Status_FT_ClienteProduto = 4"
        " and RTrim(T.Cod_Materia_Prima_Cliente) = RTrim(C.Numero_Lote_Fornecedor) and P.ID_Produto = T.ID_Materia_Prima_Cliente"
        "  Order by T.ID_Empresa, T.ID_Produto)");
    // The inner select repeats the amount of a positive balance in the columns whose test holds,
    // and the outer one adds them up by code. With 300 reserved for scrap and 700 meeting no test,
    // the code shows 1000 in total and 300 in scrap. The tests are separate, so an amount that
    // meets two enters both columns. The join to C leaves out a lot whose first parent is not
    // found.
    return QStringLiteral(
               "Select Q.Numero_Lote_Fornecedor, Q.Descricao_MP_do_Cliente,"
               " Cast(Sum(Q.Saldo_Total) as Decimal(18,3)) as Saldo_Total,"
               " Cast(Sum(Q.Saldo_em_Sucata) as Decimal(18,3)) as Total_em_Sucata,"
               " Cast(Sum(Q.Saldo_em_Material_Acabado) as Decimal(18,3)) as Total_em_Material_Acabado,"
               " Cast(Sum(Q.Saldo_em_Material_em_Processo) as Decimal(18,3)) as Total_em_Material_em_Processo"
               "  From (Select C.Numero_Lote_Fornecedor, %1 as Descricao_MP_do_Cliente, A.Saldo_Atual_Lote as Saldo_Total,"
               " Case When %2 Then A.Saldo_Atual_Lote Else 0 End as Saldo_em_Sucata,"
               " Case When %3 Then A.Saldo_Atual_Lote Else 0 End as Saldo_em_Material_Acabado,"
               " Case When %4 Then A.Saldo_Atual_Lote Else 0 End as Saldo_em_Material_em_Processo"
               "  From CE_Lote_Saldo A, CE_Lote B, CE_Lote C"
               "  Where A.ID_Empresa = %5 and A.Saldo_Atual_Lote > 0"
               " and B.ID_Empresa = A.ID_Empresa and B.Serie_Lote = A.Serie_Lote and B.ID_Lote = A.ID_Lote and B.Proprietario_Lote = %6"
               " and C.ID_Empresa = B.ID_Empresa and C.Serie_Lote = B.Primeiro_Lote_Pai_Serie_Lote and C.ID_Lote = B.Primeiro_Lote_Pai_ID_Lote) Q"
               "  Group by Q.Numero_Lote_Fornecedor, Q.Descricao_MP_do_Cliente"
               "  Order by Q.Numero_Lote_Fornecedor, Q.Descricao_MP_do_Cliente")
        .arg(descricao, sucata, acabado, processo, vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Proprietario_do_Lote));
}

void TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima::btnProcessarClick()
{
    if (!Materiais_Terceiros::Confirmar_Processamento(ID_Proprietario_do_Lote))
        return;
    sSQL = Montar_Selecao();
    {
        // The report lives in this inner block so that it is destroyed before its parent window
        // closes.
        TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima relatorio(this);
        relatorio.sSQL = sSQL;
        Mostrar_Mensagem_Aguarde();
        try {
            // The wait message has to come down on failure too, or it would stay up after the
            // error; the rethrow leaves the error to the caller. On success it is hidden before
            // the preview opens.
            relatorio.Abrir();
        } catch (...) {
            Esconder_Mensagem_Aguarde();
            throw;
        }
        Esconder_Mensagem_Aguarde();
        relatorio.Visualizar();
    }
    close();
}

void registerWindows_UfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima()
{
    vx::registerWindow<TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima>(
        QStringLiteral("TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima"));
}
