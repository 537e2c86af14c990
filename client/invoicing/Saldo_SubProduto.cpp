/*
 * Works out a by-product's available balance with a single SQL statement: the stock of the lots
 * that count, less what loadings hold, less what is released but not yet on a loading. The C++
 * part only chooses two filter fragments from the operation, one for the owner of the lots and one
 * for the expeditions, and pastes them into that statement. The server does the arithmetic.
 */
#include "client/invoicing/Saldo_SubProduto.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

namespace {

// Lots in this warehouse never count towards a by-product's balance.
constexpr int kAlmoxarifadoForaSaldoSubProduto = 2;

} // namespace

vx::Decimal Retornar_Saldo_SubProduto(int ID_Produto, int ID_Entrada_Saida, int Proprietario, int ID_Carregamento_Desconsiderar)
{
    const int empresa = frmMain->Empresa_Atual;
    int entradaBeneficiamento = 0;
    if (ID_Entrada_Saida > 0) {
        // Operation ids are looked up per company by CFOP code, so an exit is paired with its
        // entry through the codes: 124 S leads to 901 E and 125 S to 924 E. Other operations leave
        // 0, and the company's own lots are then summed.
        if (ID_Entrada_Saida == Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("124"), QStringLiteral("S"), empresa))
            entradaBeneficiamento = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("901"), QStringLiteral("E"), empresa);
        else if (ID_Entrada_Saida == Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("125"), QStringLiteral("S"), empresa))
            entradaBeneficiamento = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("924"), QStringLiteral("E"), empresa);
    }

    // Lots received for processing belong to the customer who sent them; otherwise only the
    // company's own lots count.
    const QString donos = entradaBeneficiamento > 0
        ? QStringLiteral("    and E.Proprietario_Lote = %1    and K.ID_Operacao_Entrada = %2")
              .arg(vx::sqlNumber(Proprietario), vx::sqlNumber(entradaBeneficiamento))
        : QStringLiteral("    and E.Proprietario_Lote = %1").arg(vx::sqlNumber(Retornar_Terceiro_Empresa_Atual()));
    // This filter goes into the two subtractions, not into the stock sum. With operation 0 it is
    // empty, and expeditions of every operation are taken off.
    const QString operacao = ID_Entrada_Saida > 0
        ? QStringLiteral("    and X.ID_Entrada_Saida = %1").arg(vx::sqlNumber(ID_Entrada_Saida))
        : QString();

    // K is the first parent lot, or the lot itself when it has none, so the entry operation is
    // tested at the origin. The Not Exists keeps a quantity on a loading from being taken off
    // twice, and it still sees the disregarded loading, whose expeditions therefore do not return
    // through the third sum. Each sum has its own IsNull because one null would make the whole
    // difference null. With 100 in stock, 30 loaded and 20 released the result is 50.
    const QString sentenca =
        QStringLiteral(
            "Select IsNull((Select Sum(D.Saldo_Atual_Lote)  From CE_Lote_Saldo D, CE_Lote E, CE_Lote K"
            "  Where E.ID_Empresa = D.ID_Empresa    and E.Serie_Lote = D.Serie_Lote    and E.ID_Lote = D.ID_Lote"
            "    and K.ID_Empresa = E.ID_Empresa    and K.Serie_Lote = IsNull(E.Primeiro_Lote_Pai_Serie_Lote, E.Serie_Lote)"
            "    and K.ID_Lote = IsNull(E.Primeiro_Lote_Pai_ID_Lote, E.ID_Lote)"
            "    and D.ID_Empresa = %1    and E.ID_Produto = %2    and D.Saldo_Atual_Lote > 0    and D.ID_Almoxarifado <> %3%4), 0)"
            " - IsNull((Select Sum(C.Quantidade_Carregada)  From FA_Carregamento_Item C, FA_Carregamento F, PR_Expedicao X, VD_Pedido_Item P"
            "  Where F.ID_Carregamento = C.ID_Carregamento    and F.ID_Status_Carregamento In (1, 3, 2)    and F.ID_Carregamento <> %5"
            "    and X.ID_Expedicao = C.ID_Expedicao    and X.ID_Lote Is Null"
            "    and P.ID_Pedido_Venda = X.ID_Pedido_Venda    and P.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item"
            "    and P.ID_Produto = %2%6), 0)"
            " - IsNull((Select Sum(X.Quantidade_Liberada)  From PR_Expedicao X, VD_Pedido_Item P"
            "  Where X.ID_Empresa = %1    and X.ID_Status_Expedicao In (1, 4)"
            "    and P.ID_Pedido_Venda = X.ID_Pedido_Venda    and P.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item    and P.ID_Produto = %2%6"
            "    and Not Exists (Select 1 From FA_Carregamento_Item C, FA_Carregamento F"
            "      Where C.ID_Expedicao = X.ID_Expedicao    and F.ID_Carregamento = C.ID_Carregamento"
            "      and F.ID_Status_Carregamento Not In (4, 5)    and C.ID_Status_Carregamento_Item <> 2)), 0)")
            .arg(vx::sqlNumber(empresa), vx::sqlNumber(ID_Produto), vx::sqlNumber(kAlmoxarifadoForaSaldoSubProduto), donos,
                 vx::sqlNumber(ID_Carregamento_Desconsiderar), operacao);
    // The difference is not cut at zero: it turns negative when more is held than lies in stock.
    return vx::strToDecimalDef(Select_Generico_Valor_SPR(sentenca));
}
