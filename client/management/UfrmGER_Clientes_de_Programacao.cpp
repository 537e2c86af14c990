/*
 * Builds a dialog on one customer's stock, open orders and invoiced consumption, with figure
 * boxes, eight grids and a spreadsheet export. SQL is assembled from shared fragments, and
 * comContexto fills in the ids. ID_Cliente_Programacao must be set before a load, because the
 * statements take it through Contexto_Atual. Carregar_Totais_do_Cliente fills the boxes and the
 * first tab; another tab is queried when its page opens. A tab is known by its position, 0 to 7,
 * so kAbas, colunasDaAba, planilhaDaAba, Dataset_da_Aba and Sentenca_Aba must keep one order. The
 * export reuses the rows held by the tab's dataset.
 */
#include "client/management/UfrmGER_Clientes_de_Programacao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/files/XlsxWorkbook.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QButtonGroup>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace Clientes_de_Programacao {

// The selections are written whole, with %1 for the company, %2 for the customer, %3 for the
// company's own third party and %4 for a date of the caller, filled in once at the end
// (comContexto). Lots show as series and six digits (A000123), orders as six and their items
// as two digits (001234/05).

// Lots released for the customer's open orders, reserved and confirmed, not yet invoiced.
QString selecaoProntos()
{
    // The text starts at From, so the caller puts its own Select list in front and may append
    // Group By or Order By. Callers rely on the aliases A (expedition), B (order item) and E
    // (lot), so renaming one breaks the figure and tabs 0 and 2. The reservation is joined on
    // order, item, delivery date, company and lot; with fewer keys an expedition could meet
    // several reservations and be summed more than once. The final count drops an expedition as
    // soon as one invoice item of its loading belongs to an invoice in status 3.
    return QStringLiteral(
        " From PR_Expedicao A"
        " Inner Join VD_Pedido_Item B On B.ID_Pedido_Venda = A.ID_Pedido_Venda and B.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
        " Inner Join VD_Pedido C On C.ID_Pedido_Venda = A.ID_Pedido_Venda"
        " Inner Join VD_Pedido_Item_Entrega_Reserva D On D.ID_Pedido_Venda = A.ID_Pedido_Venda"
        " and D.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item and D.Data_Entrega_Item_PV = A.Data_Entrega_Item_PV"
        " and D.ID_Empresa = A.ID_Empresa and D.Serie_Lote = A.Serie_Lote and D.ID_Lote = A.ID_Lote"
        " Inner Join CE_Lote E On E.ID_Empresa = A.ID_Empresa and E.Serie_Lote = A.Serie_Lote and E.ID_Lote = A.ID_Lote"
        " Inner Join PG_Empresa F On F.ID_Empresa = A.ID_Empresa"
        " Where C.ID_Status_Pedido_Venda = 9 and A.ID_Empresa = %1 and C.ID_Terceiro = %2"
        " and B.ID_Status_Pedido_Item = 1 and D.Reserva_Ativa = 'S' and D.Reserva_Confirm = 'S' and A.ID_Status_Expedicao <> 3"
        " and 0 = (Select Count(*) From FA_Carregamento_Item G"
        " Inner Join FA_Nota_Fiscal_Item H On H.ID_Carregamento = G.ID_Carregamento and H.ID_Carregamento_Item = G.ID_Carregamento_Item"
        " Inner Join FA_Nota_Fiscal I On I.ID_Serie = H.ID_Serie and I.ID_Nota_Fiscal = H.ID_Nota_Fiscal"
        " Where G.ID_Expedicao = A.ID_Expedicao and I.ID_Status_Faturamento = 3)");
}

// Balances of the lots held for the customer: supplied by it and the company's in warehouse 4,
// or its own; with the raw-material code of an active sheet of the supplier in the supplier lot.
QString selecaoMateriaPrima()
{
    // Also starts at From; callers use A for the balance, B for the lot and C for the location.
    // The location is a Left Join so that a balance without one still counts. The sheets are
    // tested with Exists and not joined, since a lot matching two sheets would otherwise be summed
    // twice. The code only has to be contained in the supplier lot: a sheet code 123 accepts the
    // lot AB12345.
    return QStringLiteral(
        " From CE_Lote_Saldo A"
        " Inner Join CE_Lote B On B.ID_Empresa = A.ID_Empresa and B.Serie_Lote = A.Serie_Lote and B.ID_Lote = A.ID_Lote"
        " Left Join CE_Localizacao C On C.ID_Localizacao = A.ID_Localizacao"
        " Where A.Saldo_Atual_Lote > 0 and A.ID_Empresa = %1"
        " and ((B.ID_Fornecedor = %2 and B.Proprietario_Lote = %3 and A.ID_Almoxarifado = 4) or B.Proprietario_Lote = %2)"
        " and Exists (Select 1 From VD_Ficha_Tec_Cliente_Produto FT Where FT.ID_Terceiro = B.ID_Fornecedor"
        " and FT.ID_Status_FT_ClienteProduto Not In (5, 6) and B.Numero_Lote_Fornecedor Like '%' + FT.Cod_Materia_Prima_Cliente + '%')");
}

// The customer's material between raw material and finished goods: in the company's own
// production (the destinations of processes after the first of orders whose first process
// ended, their child lot not yet received), and at an outside processor (the first process
// sent out on a purchase order, less what came back).
QString selecaoIntermediarios()
{
    // Unlike the two selections above this is a complete statement of two Selects, and Union needs
    // both to give the same six columns in the same order. The first half shows the order's
    // initial lot as the lot and names the child lot in Situacao. The second half takes what was
    // received on the purchase order from the quantity sent: 10.000 sent and 4.000 received leaves
    // 6.000. Union also merges rows that are equal in all six columns.
    return QStringLiteral(
        "Select (Select Top 1 FT.Cod_Materia_Prima_Cliente From VD_Ficha_Tec_Cliente_Produto FT Where FT.ID_Terceiro = C.ID_Terceiro"
        " and RTrim(FT.Codigo_Material_Cliente) = RTrim(B.Codigo_Material_no_Cliente) and FT.ID_Status_FT_ClienteProduto Not In (5, 6))"
        " as Cod_Mat_Prima_Cliente,"
        " RTrim(F.Serie_Lote) + Right('00000' + Cast(F.ID_Lote as varchar), 6) as Numero_de_Lote, F.Descricao_Lote,"
        " Cast(A.Qtde_OP_Proc_Item_Destino as decimal(18,3)) as Saldo_Atual_Lote,"
        " B.Codigo_Material_no_Cliente as Codigo_Produto_Final_Cliente,"
        " 'Em Processo - OP: ' + Cast(A.ID_Ordem_Producao as varchar) + '/' + Cast(A.ID_Ordem_Producao_Processo as varchar)"
        " + ' - Lote Final: ' + RTrim(A.Serie_Lote_Filho) + Right('00000' + Cast(A.ID_Lote_Filho as varchar), 6) as Situacao"
        " From PR_Ordem_Producao_Proc_Item_Destino A"
        " Inner Join VD_Pedido_Item B On B.ID_Pedido_Venda = A.ID_Pedido_Venda and B.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
        " Inner Join VD_Pedido C On C.ID_Pedido_Venda = A.ID_Pedido_Venda"
        " Inner Join PR_Ordem_Producao_Processo D On D.ID_Ordem_Producao = A.ID_Ordem_Producao"
        " and D.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Processo"
        " Inner Join PR_Ordem_Producao E On E.ID_Ordem_Producao = D.ID_Ordem_Producao"
        " Inner Join CE_Lote F On F.ID_Empresa = E.ID_Empresa and F.Serie_Lote = E.Serie_Lote_Inicial and F.ID_Lote = E.ID_Lote_Inicial"
        " Where A.ID_Empresa = %1 and C.ID_Terceiro = %2 and C.ID_Status_Pedido_Venda = 9 and B.ID_Status_Pedido_Item = 1"
        " and A.ID_Resp_Cancelamento Is Null and A.ID_Ordem_Producao_Processo <> 1 and D.ID_Status_Processo Not In (3, 4)"
        " and 1 = (Select Count(*) From PR_Ordem_Producao_Processo P1 Where P1.ID_Ordem_Producao = A.ID_Ordem_Producao"
        " and P1.ID_Ordem_Producao_Proc = 1 and P1.ID_Status_Processo = 3)"
        " and 0 = (Select Count(*) From PR_Ordem_Producao_Receb_Item G"
        " Inner Join PR_Ordem_Producao_Receb H On H.ID_Ordem_Producao_Receb = G.ID_Ordem_Producao_Receb"
        " Where H.ID_Status_OP_Receb = 2 and H.ID_Empresa = A.ID_Empresa and G.Serie_Lote_Filho = A.Serie_Lote_Filho"
        " and G.ID_Lote_Filho = A.ID_Lote_Filho)"
        " Union "
        "Select C.Numero_Lote_Fornecedor as Cod_Mat_Prima_Cliente,"
        " RTrim(C.Serie_Lote) + Right('00000' + Cast(C.ID_Lote as varchar), 6) as Numero_de_Lote, C.Descricao_Lote,"
        " Cast(A.Qtde_Processo_Prod_Lote_Pai - IsNull((Select Sum(X.Qtde_Recebida_Pedido) From CO_Pedido_Item X"
        " Where X.ID_Pedido_Compra = A.ID_Pedido_Compra), 0) as decimal(18,3)) as Saldo_Atual_Lote,"
        " '' as Codigo_Produto_Final_Cliente,"
        " 'Em Processo - OP: ' + Cast(A.ID_Ordem_Producao as varchar) + '/' + Cast(A.ID_Ordem_Producao_Proc as varchar)"
        " + ' - Beneficiador: ' + RTrim(D.Nome_Fantasia) as Situacao"
        " From PR_Ordem_Producao_Processo A"
        " Inner Join PR_Ordem_Producao B On B.ID_Ordem_Producao = A.ID_Ordem_Producao"
        " Inner Join CE_Lote C On C.ID_Empresa = A.ID_Empresa and C.Serie_Lote = A.Serie_Lote_Pai and C.ID_Lote = A.ID_Lote_Pai"
        " Inner Join PG_Terceiro D On D.ID_Terceiro = A.ID_Terceiro_Processo"
        " Where A.ID_Empresa = %1 and A.ID_Status_Processo = 2 and A.ID_Ordem_Producao_Proc = 1 and A.Processo_Interno = 'N'"
        " and A.ID_Pedido_Compra Is Not Null"
        " and ((C.ID_Fornecedor = %2 and C.Proprietario_Lote = %3 and A.ID_Almoxarifado_Pai = 4) or C.Proprietario_Lote = %2)"
        " and Exists (Select 1 From VD_Ficha_Tec_Cliente_Produto FT Where FT.ID_Terceiro = C.ID_Fornecedor"
        " and FT.ID_Status_FT_ClienteProduto Not In (5, 6) and C.Numero_Lote_Fornecedor Like '%' + FT.Cod_Materia_Prima_Cliente + '%')");
}

// For a technical sheet A: the customer's expeditions of its material that the ready
// selection counts (the caller sums a column of B).
QString prontoDaFicha()
{
    // Meant to stand inside a subquery: A is the technical sheet of the outer statement, and the
    // expedition that selecaoProntos calls A is B here. The conditions on status, reservation and
    // invoicing repeat those of selecaoProntos, so a change there has to be made here as well for
    // tab 4 to agree with the ready tabs. There is no condition on the company: the sum takes the
    // customer's expeditions of the material wherever they were released.
    return QStringLiteral(
        " From PR_Expedicao B"
        " Inner Join VD_Pedido_Item C On C.ID_Pedido_Venda = B.ID_Pedido_Venda and C.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item"
        " Inner Join VD_Pedido D On D.ID_Pedido_Venda = B.ID_Pedido_Venda"
        " Inner Join VD_Pedido_Item_Entrega_Reserva E On E.ID_Pedido_Venda = B.ID_Pedido_Venda"
        " and E.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item and E.Data_Entrega_Item_PV = B.Data_Entrega_Item_PV"
        " and E.ID_Empresa = B.ID_Empresa and E.Serie_Lote = B.Serie_Lote and E.ID_Lote = B.ID_Lote"
        " Where C.Codigo_Material_no_Cliente = A.Codigo_Material_Cliente and D.ID_Terceiro = A.ID_Terceiro"
        " and D.ID_Status_Pedido_Venda = 9 and C.ID_Status_Pedido_Item = 1 and E.Reserva_Ativa = 'S' and E.Reserva_Confirm = 'S'"
        " and B.ID_Status_Expedicao <> 3"
        " and 0 = (Select Count(*) From FA_Carregamento_Item G"
        " Inner Join FA_Nota_Fiscal_Item H On H.ID_Carregamento = G.ID_Carregamento and H.ID_Carregamento_Item = G.ID_Carregamento_Item"
        " Inner Join FA_Nota_Fiscal I On I.ID_Serie = H.ID_Serie and I.ID_Nota_Fiscal = H.ID_Nota_Fiscal"
        " Where G.ID_Expedicao = B.ID_Expedicao and I.ID_Status_Faturamento = 3)");
}

// For a technical sheet A: the customer's invoice items of its material in the last 90 days
// (the caller sums a column of B).
QString consumoDaFicha()
{
    // A is again the outer technical sheet, while the customer comes from the %2 placeholder, so
    // the finished text must still pass through comContexto. Both codes are trimmed, so blanks
    // around either of them do not lose an invoice. The window is counted back from the server's
    // present moment, time of day included, and not from midnight. Tab 4 uses the fragment twice,
    // for pieces and for tonnes, which keeps both sums on the same invoice items.
    return QStringLiteral(
        " From FA_Nota_Fiscal_Item B"
        " Inner Join FA_Nota_Fiscal C On C.ID_Serie = B.ID_Serie and C.ID_Nota_Fiscal = B.ID_Nota_Fiscal"
        " Inner Join VD_Pedido_Item D On D.ID_Pedido_Venda = B.ID_Pedido_Venda and D.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item"
        " Where C.ID_Terceiro = %2 and C.ID_Status_Faturamento = 3 and C.Data_Emissao_NF_Fat > GetDate() - 90"
        " and LTrim(RTrim(D.Codigo_Material_no_Cliente)) = LTrim(RTrim(A.Codigo_Material_Cliente))");
}

// A product's type, group and subgroup, each required, for the product F.
QString classificacaoDoProduto()
{
    return QStringLiteral(" Inner Join CE_Tipo_Produto G On G.ID_Empresa = F.ID_Empresa and G.ID_Tipo_Produto = F.ID_Tipo_Produto"
                          " Inner Join CE_Grupo_Produto H On H.ID_Grupo_Produto = G.ID_Grupo_Produto"
                          " Inner Join CE_SubGrupo_Produto I On I.ID_SubGrupo_Produto = G.ID_SubGrupo_Produto");
}

// The customer's invoices in the company (orders of types 1, 7, 6 and 9, issued with a payment
// condition, status 3); the caller adds the period and the grouping.
QString historicoDeFaturamento()
{
    // Ends inside the Where, so a caller continues with " and ..." before its Group By. A is the
    // invoice item, B the invoice and C the order item. Tabs 5 and 7 share it and differ just in
    // period and grouping. The inner joins to the order leave out invoice items that have no sales
    // order item behind them.
    return QStringLiteral(
        " From FA_Nota_Fiscal_Item A"
        " Inner Join FA_Nota_Fiscal B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
        " Inner Join VD_Pedido_Item C On C.ID_Pedido_Venda = A.ID_Pedido_Venda and C.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
        " Inner Join VD_Pedido D On D.ID_Pedido_Venda = A.ID_Pedido_Venda"
        " Where B.ID_Condicao_Pagamento Is Not Null and B.ID_Status_Faturamento = 3 and D.ID_Tipo_Pedido_Venda In (1, 7, 6, 9)"
        " and B.ID_Empresa = %1 and B.ID_Terceiro = %2");
}

// Each selection uses the placeholders it needs, so they are replaced by name, not by arg().
QString comContexto(const QString &sql, const TfrmGER_Clientes_de_Programacao::Contexto &c, const QString &data = QString())
{
    // Works on a copy because QString::replace changes the string in place. QString::arg() fills
    // the lowest-numbered marker present, so in a statement without %3 the third value would land
    // in the next marker; replacing by name leaves an absent marker without effect. The Like
    // patterns are untouched, since their percent sign is followed by a quote and not by a digit.
    // Without a date, %4 would be replaced by nothing, so a statement that has it must be given
    // one.
    return QString(sql)
        .replace(QStringLiteral("%1"), vx::sqlNumber(c.Empresa))
        .replace(QStringLiteral("%2"), vx::sqlNumber(c.Cliente))
        .replace(QStringLiteral("%3"), vx::sqlNumber(c.Proprio))
        .replace(QStringLiteral("%4"), data);
}

// The first day of the month five months before the clock's month, as yyyymmdd.
QString inicioDoHistorico(const QDate &hoje)
{
    // From June on, the start lies in the same year: June gives 6 - 5 = 1, January. Before June it
    // falls in the year before: May gives 5 + 7 = 12, December, and January gives 1 + 7 = 8,
    // August. With the current month this makes six calendar months.
    const int mes = hoje.month() >= 6 ? hoje.month() - 5 : hoje.month() + 7;
    const int ano = hoje.month() >= 6 ? hoje.year() : hoje.year() - 1;
    // Year and month are padded to four and two digits because the statement compares this as text
    // with a date in the same form; without the padding the text order would no longer be the date
    // order. March 2024 gives month 10 of 2023, so 20231001.
    return QStringLiteral("%1%2").arg(ano, 4, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0')) + QStringLiteral("01");
}

// A tab's grid columns: field, title and the display format of its kind.
struct Coluna {
    // Has to equal a column alias of the statement Sentenca_Aba returns for the same tab, or a
    // calculated field added to its dataset. It is read as Latin-1 and so stays plain ASCII, while
    // Titulo carries accents and is read as UTF-8.
    const char *Campo;
    const char *Titulo;
    // An empty text means no mask of its own. Carregar_Aba looks at the first character to decide,
    // so this must never be a null pointer.
    const char *Formato;
};
constexpr const char *kTon = "##,##0.000";
constexpr const char *kData = "dd/mm/yyyy";

// The index is not checked: callers pass 0 to 7, in the order of kAbas. The lists are built on the
// first call and shared afterwards, so the returned reference stays valid for the life of the
// program. In the grouped raw-material tab, Necessidade_25_Dias does not come from the SQL; the
// constructor adds it as a calculated field.
const std::vector<Coluna> &colunasDaAba(int aba)
{
    static const std::vector<Coluna> abas[8] = {
        {{"Codigo_Material_no_Cliente", "Cód. Material do Cliente", ""},
         {"Numero_de_Lote", "Lote", ""},
         {"Descricao_Lote", "Descrição do Lote", ""},
         {"Quantidade_Liberada", "Qtde Pronta (TON)", kTon},
         {"Qtde_Pecas_Liberada", "Qtde Peças", ""},
         {"Pedido_de_Venda", "PV / Item", ""},
         {"Qtde_Dias_Parado", "Dias Parado", ""},
         {"Descricao_Localizacao", "Localização", ""}},
        {{"Numero_de_Lote", "Lote", ""},
         {"Descricao_Lote", "Descrição do Lote", ""},
         {"Saldo_Atual_Lote", "Saldo Atual (TON)", kTon},
         {"Nota_Fiscal_Recebimento", "NF Recebimento", ""},
         {"Data_Emissao_NF_Recebimento", "Data Emissão", kData},
         {"Numero_Lote_Fornecedor", "Lote do Fornecedor", ""},
         {"Dias_No_Estoque", "Dias no Estoque", ""},
         {"Descricao_Localizacao", "Localizacao", ""}},
        {{"Codigo_Material_no_Cliente", "Cód. Material do Cliente", ""},
         {"Descricao_Material_PV", "Descrição Material Vendido", ""},
         {"Qtde_Total_Pronta", "Qtde Total Pronta (TON)", kTon},
         {"Qtde_Pecas_Prontas", "Qtde Peças Prontas", ""}},
        {{"Numero_Lote_Fornecedor", "Lote do Fornecedor", ""},
         {"Descricao_Lote", "Descrição do Lote", ""},
         {"Saldo_Total_Lote_Fornecedor", "Saldo Total Atual (TON)", kTon},
         {"Consumo_Sobre_Vendas_TON_Ultimos_90_Dias", "Cons. Sobre Vendas 90 Dias (TON)", kTon},
         {"Necessidade_25_Dias", "Necessidade 25 Dias (TON)", kTon}},
        {{"Codigo_Material_Cliente", "Cód. Material do Cliente", ""},
         {"Descricao_Material_FT", "Descrição Ficha Técnica", ""},
         {"Qtde_em_PV", "Qtde PV (TON)", kTon},
         {"Qtde_Pronta", "Qtde Pronta (TON)", kTon},
         {"Pecas_Prontas", "Peças Prontas", ""},
         {"Cod_Materia_Prima_Cliente", "Cód. MP Cliente", ""},
         {"Qtde_por_Cod_Materia_Prima", "Qtde M.P. (TON)", kTon},
         {"Consumo_TON_Ultimos_90_Dias", "Cons.90 D (TON)", kTon},
         {"Necessidade_TON_5_Dias", "Neces.5 D (TON)", kTon},
         {"Necessidade_TON_25_Dias", "Neces.25 D (TON)", kTon},
         {"Consumo_Pecas_Ultimos_90_Dias", "Cons.90 D (PCS)", ""},
         {"Necessidade_Pecas_5_Dias", "Neces.5 D (PCS)", ""},
         {"Necessidade_Pecas_25_Dias", "Neces.25 D (PCS)", ""}},
        {{"Codigo_Material_no_Cliente", "Cód. Material do Cliente", ""},
         {"Descricao_Item_Fat", "Descrição Material", ""},
         {"Ano_Mes_Faturamento", "Ano-Mês Faturamento", ""},
         {"Qtde_Total_Fat_no_Mes", "Qtde Faturada", kTon},
         {"Qtde_Pecas_Fat_no_Mes", "Peças Faturadas", ""}},
        {{"Cod_Mat_Prima_Cliente", "Cód. Material do Cliente", ""},
         {"Numero_de_Lote", "Lote", ""},
         {"Descricao_Lote", "Descrição do Lote", ""},
         {"Saldo_Atual_Lote", "Saldo Atual (TON)", kTon},
         {"Codigo_Produto_Final_Cliente", "Cód. Produto Final", ""},
         {"Situacao", "Situação", ""}},
        {{"Codigo_Material_no_Cliente", "Cód. Material do Cliente", ""},
         {"Descricao_Item_Fat", "Descrição Material", ""},
         {"Ano_Mes_Dia", "Ano-Mês-Dia", ""},
         {"Qtde_Total_Fat_no_Mes", "Qtde Faturada", kTon},
         {"Qtde_Pecas_Fat_no_Mes", "Peças Faturadas", ""}},
    };
    return abas[aba];
}

// The fixed identity of a tab: the object names of its page and grid, its caption, and the module
// and provider its dataset is bound to.
struct Aba {
    const char *Pagina;
    const char *Legenda;
    const char *Grade;
    const char *Modulo;
    const char *Provider;
};
// The position in this table is the tab's number everywhere else. A new or moved tab has to change
// at the same place in the column lists, the spreadsheet models, Dataset_da_Aba, the grid pointers
// in the constructor and the cases of Sentenca_Aba. A mismatch would still compile and would show
// one tab's rows under another's columns.
constexpr Aba kAbas[8] = {
    {"tsMateriais_Prontos", "Materiais Prontos (Detalhado)", "dbgMateriais_Prontos", "SPR", "dspPR_Expedicao"},
    {"tsBobinas_em_Estoque", "Matéria-Prima em Estoque (Detalhado)", "dbgBobinas_em_Estoque", "SCE", "dspCE_Lote"},
    {"tsMateriais_Prontos_Agrupado", "Materiais Prontos (Agrupado)", "dbgMateriais_Prontos_Agrupado", "SPR", "dspPR_Expedicao"},
    {"tsMateria_Prima_Agrupado", "Matéria-Prima em Estoque (Agrupado)", "dbgMateria_Prima_Agrupado", "SCE", "dspCE_Lote"},
    {"tsNecessidade_Disponibilidade", "Necessidade / Disponibilidade", "dbgNecessidade_Disponibilidade", "SVD",
     "dspGER_Clientes_de_Programacao"},
    {"tsConsumo_Historico", "Histórico de Consumo", "dbgConsumo_Historico", "SFA", "dspFA_Nota_Fiscal_Item"},
    {"tsMateriais_Intermediarios", "Materiais Intermediários", "DBGrid1", "SPR", "dspPR_Ordem_Producao_Proc_Item_Destino"},
    {"tsConsumo_Historico_Diario", "Histórico de Consumo (Diário)", "dbgConsumo_Historico_Diario", "SFA", "dspFA_Nota_Fiscal_Item"},
};

// ---- The spreadsheet of a tab ----

// How a column is written: the field's text, its number, its date, or its text without
// punctuation.
enum class Tipo_Celula { Texto, Numero, Data, Sem_Pontuacao };
// kZeros: as many zeros as the column's text has characters in the first row, so digit-only
// codes keep their leading zeros.
constexpr const char *kZeros = "zeros";
constexpr const char *kTres = "0.000";

// Formato is empty for no cell format, kZeros for a width taken from the data, "@" for the
// spreadsheet's text format, or a number or date mask. Tipo decides how the value is written and
// Formato how it is shown, so a day count of type Texto is stored as text even if it is all
// digits.
struct Coluna_Planilha {
    const char *Titulo;
    const char *Campo;
    Tipo_Celula Tipo;
    const char *Formato;
    bool Direita;
};

// Nome is both the name of the sheet and the title in A3. Excel accepts at most 31 characters in a
// sheet name, and "Materia Prima Estoque Detalhado" uses exactly 31, so a longer name has no room.
// Arquivo is the file name without its extension and must differ between tabs, or one export would
// overwrite another.
struct Planilha_da_Aba {
    const char *Nome;
    const char *Arquivo;
    std::vector<Coluna_Planilha> Colunas;
};

// The export's own headers and order, which differ from the grids' in places.
const Planilha_da_Aba &planilhaDaAba(int aba)
{
    using T = Tipo_Celula;
    // Same order as kAbas, and each Campo must exist in that tab's dataset, because the export
    // looks fields up with fieldByName. Column order here is the order in the sheet; tab 4, for
    // instance, puts the consumption in pieces before the one in tonnes, the reverse of its grid.
    static const Planilha_da_Aba planilhas[8] = {
        {"Materiais Prontos Detalhado",
         "Gerencial Materiais Prontos Detalhado",
         {{"Cód. Material do Cliente", "Codigo_Material_no_Cliente", T::Texto, kZeros, true},
          {"Lote", "Numero_de_Lote", T::Texto, "", false},
          {"Descrição do Lote", "Descricao_Lote", T::Texto, "", false},
          {"Qtde Pronta (TON)", "Quantidade_Liberada", T::Numero, kTres, true},
          {"Qtde Peças", "Qtde_Pecas_Liberada", T::Numero, "", false},
          {"PV / Item", "Pedido_de_Venda", T::Texto, "", false},
          {"Dias Parado", "Qtde_Dias_Parado", T::Texto, "", false},
          {"Localização", "Descricao_Localizacao", T::Texto, "", false}}},
        {"Materia Prima Estoque Detalhado",
         "Gerencial Materia Prima Estoque Detalhado",
         {{"Lote", "Numero_de_Lote", T::Texto, "", false},
          {"Descrição do Lote", "Descricao_Lote", T::Texto, "", false},
          {"Saldo Atual (TON)", "Saldo_Atual_Lote", T::Numero, kTres, true},
          {"NF Recebimento", "Nota_Fiscal_Recebimento", T::Texto, "", false},
          {"Data Emissão", "Data_Emissao_NF_Recebimento", T::Data, "dd/mm/yyyy", false},
          {"Lote do Fornecedor", "Numero_Lote_Fornecedor", T::Texto, kZeros, true},
          {"Dias no Estoque", "Dias_No_Estoque", T::Texto, "", false},
          {"Localização", "Descricao_Localizacao", T::Texto, "", false}}},
        {"Materiais Prontos Agrupado",
         "Gerencial Materiais Prontos Agrupado",
         {{"Cód. Material do Cliente", "Codigo_Material_no_Cliente", T::Texto, kZeros, true},
          {"Descrição Material Vendido", "Descricao_Material_PV", T::Texto, "", false},
          {"Qtde Total Pronta (TON)", "Qtde_Total_Pronta", T::Numero, kTres, true},
          {"Qtde Peças Prontas", "Qtde_Pecas_Prontas", T::Texto, "", false}}},
        {"Materia Prima Estoque Agrupado",
         "Gerencial Materia Prima Estoque Agrupado",
         {{"Lote do Fornecedor", "Numero_Lote_Fornecedor", T::Texto, kZeros, true},
          {"Descrição do Lote", "Descricao_Lote", T::Texto, "", false},
          {"Saldo Total Atual (TON)", "Saldo_Total_Lote_Fornecedor", T::Numero, kTres, true},
          {"Consumo Sobre Vendas 90 Dias (TON)", "Consumo_Sobre_Vendas_TON_Ultimos_90_Dias", T::Numero, kTres, true},
          {"Necessidade 25 Dias (TON)", "Necessidade_25_Dias", T::Numero, kTres, true}}},
        {"Necessidade Disponibilidade",
         "Gerencial Necessidade Disponibilidade",
         {{"Código Material do Cliente", "Codigo_Material_Cliente", T::Sem_Pontuacao, "@", true},
          {"Descrição Ficha Técnica", "Descricao_Material_FT", T::Texto, "", false},
          {"Qtde PV (TON)", "Qtde_em_PV", T::Numero, kTres, true},
          {"Qtde Pronta (TON)", "Qtde_Pronta", T::Numero, kTres, true},
          {"Peças Prontas", "Pecas_Prontas", T::Numero, "", false},
          {"Cód. MP Cliente", "Cod_Materia_Prima_Cliente", T::Texto, "@", true},
          {"Qtde M.P. (TON)", "Qtde_por_Cod_Materia_Prima", T::Numero, kTres, true},
          {"Cons. 90 Dias (PCS)", "Consumo_Pecas_Ultimos_90_Dias", T::Numero, kTres, true},
          {"Cons. 90 Dias (TON)", "Consumo_TON_Ultimos_90_Dias", T::Numero, kTres, true},
          {"Neces. 5 Dias (PCS)", "Necessidade_Pecas_5_Dias", T::Numero, kTres, true},
          {"Neces. 25 Dias (PCS)", "Necessidade_Pecas_25_Dias", T::Numero, kTres, true},
          {"Neces. 5 Dias (TON)", "Necessidade_TON_5_Dias", T::Numero, kTres, true},
          {"Neces. 25 Dias (TON)", "Necessidade_TON_25_Dias", T::Numero, kTres, true}}},
        {"Historico de Consumo",
         "Gerencial Historico de Consumo",
         {{"Cód. Material do Cliente", "Codigo_Material_no_Cliente", T::Texto, kZeros, true},
          {"Descrição Material", "Descricao_Item_Fat", T::Texto, "", false},
          {"Ano-Mês Faturamento", "Ano_Mes_Faturamento", T::Texto, "", false},
          {"Qtde. Faturada", "Qtde_Total_Fat_no_Mes", T::Numero, kTres, true},
          {"Peças Faturadas", "Qtde_Pecas_Fat_no_Mes", T::Numero, kTres, true}}},
        {"Materiais Intermediários",
         "Gerencial Materiais Intermediários",
         {{"Cód. Material do Cliente", "Cod_Mat_Prima_Cliente", T::Texto, kZeros, true},
          {"Lote", "Numero_de_Lote", T::Texto, "", false},
          {"Descrição do Lote", "Descricao_Lote", T::Texto, "", false},
          {"Saldo Atual(TON)", "Saldo_Atual_Lote", T::Numero, kTres, true},
          {"Cód. Produto Final", "Codigo_Produto_Final_Cliente", T::Texto, "", false},
          {"Situação", "Situacao", T::Texto, "", false}}},
        {"Historico de Consumo Diário",
         "Gerencial Historico de Consumo Diário",
         {{"Cód. Material do Cliente", "Codigo_Material_no_Cliente", T::Texto, kZeros, true},
          {"Descrição Material", "Descricao_Item_Fat", T::Texto, "", false},
          {"Ano-Mês-Dia", "Ano_Mes_Dia", T::Texto, "", false},
          {"Qtde. Faturada", "Qtde_Total_Fat_no_Mes", T::Numero, kTres, true},
          {"Peças Faturadas", "Qtde_Pecas_Fat_no_Mes", T::Numero, kTres, true}}},
    };
    return planilhas[aba];
}

// The text of a cell as the column writes it.
QString textoDaCelula(const Coluna_Planilha &coluna, vx::Field *campo)
{
    // Used both to measure the zero format and to write the cells, so that the width is counted on
    // the text that is really written, after any punctuation has been removed.
    const QString texto = campo->asString();
    return coluna.Tipo == Tipo_Celula::Sem_Pontuacao ? Remover_Pontuacao(texto) : texto;
}

} // namespace Clientes_de_Programacao

using namespace Clientes_de_Programacao;

// Creates the widgets and ties each tab's dataset to its provider, data source and grid, but loads
// no rows; the first load starts when the dialog is shown. frmMain must already exist, since its
// connection is handed to the datasets here.
TfrmGER_Clientes_de_Programacao::TfrmGER_Clientes_de_Programacao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGER_Clientes_de_Programacao"));
    setWindowTitle(QStringLiteral("Gerencial de Clientes de Programação"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    vx::FormBuilder form(this);

    auto barra = form.toolBar(QStringLiteral("ToolBar1"));
    btnFiltrar = barra.button(QStringLiteral("btnFiltrar"), QStringLiteral("filtrar"), QStringLiteral("Filtrar / Atualizar"),
                              [this] { btnFiltrarClick(); });

    auto cliente = form.row();
    edtNome_Fantasia_Cliente = cliente.field<QLineEdit>(QStringLiteral("Cliente de Programação:"), QStringLiteral("edtNome_Fantasia_Cliente"));
    // The box just displays the name that belongs to ID_Cliente_Programacao. Disabled, it cannot
    // be typed over and drift away from the id the statements use; another customer is chosen
    // through the filter button.
    edtNome_Fantasia_Cliente->setEnabled(false);
    edtNome_Fantasia_Cliente->setMinimumWidth(edtNome_Fantasia_Cliente->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    cliente.stretch();

    // A read-only figure in tonnes with its caption and "TON" beside it.
    const auto figura = [](vx::FormBuilder &lugar, const char *legenda, const char *nome) {
        auto linha = lugar.row();
        auto *caixa = linha.field(QString::fromUtf8(legenda), QString::fromLatin1(nome), new vx::DBCalcEdit);
        caixa->setDisplayFormat(QStringLiteral("###,##0.000"));
        caixa->setReadOnly(true);
        // Starts at zero, so a box shows a figure even while no customer has been loaded.
        caixa->setValue(vx::Decimal());
        caixa->setMinimumWidth(caixa->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,999")) + 16);
        // The unit label takes the box's name with its first three letters exchanged:
        // edtEm_Processo_OP gives lblEm_Processo_OP. A name passed to this lambda therefore needs
        // a three-letter prefix.
        linha.label(QString::fromLatin1(nome).replace(0, 3, QStringLiteral("lbl")), QStringLiteral("TON"));
        linha.stretch();
        return caixa;
    };
    const auto regua = [](vx::FormBuilder &lugar, const char *nome) {
        auto *linha = lugar.add<QFrame>(QString::fromLatin1(nome));
        linha->setFrameShape(QFrame::HLine);
        linha->setFrameShadow(QFrame::Sunken);
    };

    auto figuras = form.row();
    QWidget *estoqueBox = figuras.add<QWidget>(QStringLiteral("pnlEstoque"));
    vx::FormBuilder estoque(estoqueBox);
    edtMateria_Prima_Total = figura(estoque, "Matéria-Prima Total:", "edtMateria_Prima_Total");
    edtMateriais_Intermediarios = figura(estoque, "Materiais Intermediários:", "edtMateriais_Intermediarios");
    // Repeats the edtMateriais_Prontos figure of the portfolio group. Sentenca_Figura has no
    // statement for this name; Carregar_Totais_do_Cliente copies the value, as it also works out
    // the two boxes below from figures already read.
    edtMateriais_Prontos_Estoque = figura(estoque, "Materiais Prontos:", "edtMateriais_Prontos_Estoque");
    regua(estoque, "Bevel1");
    edtTotal_em_Estoque = figura(estoque, "Total em Estoque:", "edtTotal_em_Estoque");
    edtMateria_Prima_Disponivel = figura(estoque, "Matéria-Prima Disponível:", "edtMateria_Prima_Disponivel");
    auto carteira = figuras.group(QStringLiteral("gbCarteira_PV"), QStringLiteral("Carteira de Pedidos de Venda"));
    edtEm_Programacao = figura(carteira, "Em Programação:", "edtEm_Programacao");
    edtEm_Processo_OP = figura(carteira, "Em Processo (O.P.):", "edtEm_Processo_OP");
    edtEm_Processo_OS = figura(carteira, "Em Processo (O.S.):", "edtEm_Processo_OS");
    edtMateriais_Prontos = figura(carteira, "Materiais Prontos:", "edtMateriais_Prontos");
    regua(carteira, "Bevel2");
    edtTotal_Carteira_PV = figura(carteira, "Total da Carteira:", "edtTotal_Carteira_PV");
    figuras.stretch();
    // The boxes of each column line up: their captions as wide as the column's widest.
    for (const auto &coluna : {std::vector<vx::DBCalcEdit *>{edtMateria_Prima_Total, edtMateriais_Intermediarios, edtMateriais_Prontos_Estoque,
                                                             edtTotal_em_Estoque, edtMateria_Prima_Disponivel},
                               std::vector<vx::DBCalcEdit *>{edtEm_Programacao, edtEm_Processo_OP, edtEm_Processo_OS, edtMateriais_Prontos,
                                                             edtTotal_Carteira_PV}}) {
        // Restarts for each of the two columns, so they are aligned independently. Two passes are
        // needed, because the widest caption is known only after all of them have been measured.
        int largura = 0;
        for (vx::DBCalcEdit *caixa : coluna)
            largura = std::max(largura, vx::captionLabel(caixa)->sizeHint().width());
        for (vx::DBCalcEdit *caixa : coluna)
            vx::captionLabel(caixa)->setMinimumWidth(largura);
    }

    auto exportar = form.row();
    btnExportal_Excel = exportar.button(QStringLiteral("btnExportal_Excel"), QStringLiteral("&Exportar Dados para Excel"),
                                        [this] { btnExportal_ExcelClick(); });
    exportar.stretch();

    auto paginas = form.tabs(QStringLiteral("PageControl_Geral"), QTabWidget::South);
    PageControl_Geral = paginas.widget();
    // Addresses of the grid members in kAbas order, so the loop can store each grid it creates in
    // its own member. btnFiltrarClick later uses dbgMateriais_Prontos, which is set through this
    // array.
    vx::DBGrid **grades[8] = {&dbgMateriais_Prontos, &dbgBobinas_em_Estoque, &dbgMateriais_Prontos_Agrupado,
                              &dbgMateria_Prima_Agrupado, &dbgNecessidade_Disponibilidade, &dbgConsumo_Historico,
                              &DBGrid1, &dbgConsumo_Historico_Diario};
    // One pass per tab: bind the dataset, connect its data source, turn the column table into grid
    // columns, then create page and grid. The pages are added in loop order, and that is what
    // makes the page index equal to the table index.
    for (int i = 0; i < 8; ++i) {
        const Aba &aba = kAbas[i];
        vx::ClientDataSet &cds = Dataset_da_Aba(i);
        cds.bind(frmMain->Conexao(), QString::fromLatin1(aba.Modulo), QString::fromLatin1(aba.Provider));
        ds_[i].setDataSet(&cds);
        std::vector<vx::DBGridColumn> colunas;
        for (const Coluna &c : colunasDaAba(i)) {
            vx::DBGridColumn coluna;
            coluna.fieldName = QString::fromLatin1(c.Campo);
            coluna.title = QString::fromUtf8(c.Titulo);
            coluna.displayFormat = QString::fromLatin1(c.Formato);
            colunas.push_back(coluna);
            cds.setColumnLabel(coluna.fieldName, coluna.title);
        }
        auto pagina = paginas.page(QString::fromLatin1(aba.Pagina), QString::fromUtf8(aba.Legenda));
        auto *grade = pagina.add(QString::fromLatin1(aba.Grade), new vx::DBGrid(&ds_[i]), QString::fromUtf8(aba.Legenda));
        grade->setColumns(std::move(colunas));
        grade->setReadOnly(true);
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The order of a clicked title stays for the tab's later loads (the dataset's index).
        grade->onTitleClick = [](vx::Field *campo) { vx::DBGrid::sortByField(campo); };
        *grades[i] = grade;
    }
    // The need in 25 days of the grouped raw material, from its consumption over 90.
    cdsMateria_Prima_Agrupado.addCalculatedField(QStringLiteral("Necessidade_25_Dias"), vx::FieldType::Float)
        ->setDisplayLabel(QStringLiteral("Necessidade 25 Dias (TON)"));
    // A daily average stretched to 25 days: 18 t in 90 days is 0.2 t a day and gives 5 t. The
    // consumption is zero and not null when nothing was invoiced, since the statement wraps its
    // sum in IsNull. Tab 4 does the same sum for its own rows in SQL, so a change of the periods
    // concerns both places.
    cdsMateria_Prima_Agrupado.onCalcFields = [](vx::ClientDataSet &ds) {
        const double consumo = ds.fieldByName(QStringLiteral("Consumo_Sobre_Vendas_TON_Ultimos_90_Dias"))->asFloat();
        ds.fieldByName(QStringLiteral("Necessidade_25_Dias"))->setAsFloat(consumo / 90 * 25);
    };
    // The eight captions are wider than the screen: the tabs are a row of buttons under the
    // pages that wraps onto a second line, the page control's own bar hidden.
    PageControl_Geral->tabBar()->hide();
    auto abas = form.row();
    auto *grupo = new QButtonGroup(this);
    grupo->setExclusive(true);
    // Each button gets its page's position as its id in the group, so the clicked id can go
    // straight to setCurrentIndex without translation. The first button starts checked to match
    // the first page.
    for (int i = 0; i < 8; ++i) {
        auto *botao = abas.add<QToolButton>(QStringLiteral("btnAba_") + QString::fromLatin1(kAbas[i].Pagina), nullptr,
                                            QString::fromUtf8(kAbas[i].Legenda));
        botao->setText(QString::fromUtf8(kAbas[i].Legenda));
        botao->setCheckable(true);
        botao->setChecked(i == 0);
        grupo->addButton(botao, i);
    }
    abas.stretch();
    // idClicked is emitted for a user's click and not for setChecked, so the opposite connection
    // below can check a button without coming back here in a loop.
    QObject::connect(grupo, &QButtonGroup::idClicked, PageControl_Geral, &QTabWidget::setCurrentIndex);
    // Connected after the pages exist, because QTabWidget emits currentChanged when it receives
    // its first page and that would ask for a load before a customer is chosen. It also keeps the
    // buttons right when code changes the page.
    QObject::connect(PageControl_Geral, &QTabWidget::currentChanged, this, [this, grupo](int i) {
        // button() returns null for an id the group does not have, such as the -1 that Qt reports
        // when there is no current page.
        if (QAbstractButton *botao = grupo->button(i))
            botao->setChecked(true);
        // btnFiltrarClick raises the flag while it goes back to the first page, whose rows it has
        // just loaded; without the test they would be queried twice.
        if (!trocando_aba_)
            vx::guarded([this] { PageControl_GeralChange(); });
    });

    resize(1116, 634);
}

TfrmGER_Clientes_de_Programacao::~TfrmGER_Clientes_de_Programacao() = default;

// Opening the dialog acts like pressing the filter button, once. Spontaneous show events come from
// the window system, for example on restoring a minimized window, and must not ask for the
// customer again.
void TfrmGER_Clientes_de_Programacao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || mostrada_)
        return;
    // Set before the load and not after it, so that neither a failing load nor another show event
    // arriving while the search window is open starts it a second time.
    mostrada_ = true;
    vx::guarded([this] { FormShow(); });
}

// ---- Handlers ----

void TfrmGER_Clientes_de_Programacao::FormShow()
{
    btnFiltrarClick();
}

// Settles the customer first and loads afterwards. There are two ways to an id: the third party
// tied to the user, taken as it is, or a choice in the search window, which must also pass
// Verificar_Cliente_de_Programacao. A cancelled search or a refused customer ends the method
// before anything is queried for it.
void TfrmGER_Clientes_de_Programacao::btnFiltrarClick()
{
    ID_Cliente_Programacao = 0;
    // A user tied to a customer sees that one, never the search nor the flag test.
    const int vinculado = Select_Generico_Valor_Geral(QStringLiteral("Select IsNull(ID_Terceiro_Entidade, 0) From CA_Entidade"
                                                                     " Where ID_Entidade = ")
                                                      + vx::sqlNumber(frmMain->Entidade_Atual))
                              .toInt();
    // A null tie becomes 0 in the statement, and toInt() gives 0 for an empty text, so a user
    // without a tie or without a row reaches the search below.
    if (vinculado >= 1) {
        ID_Cliente_Programacao = vinculado;
    } else {
        // Filled by the second callback from the search window's property. It is captured by
        // reference and tested right after open(), so the search has to be finished by the time
        // open() returns. It stays 0 when nothing is picked, which the next test treats as a
        // cancel.
        int escolhido = 0;
        vx::WindowRegistry::instance().open(
            QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &w) { w.setProperty("ID_Tipo_Terceiro_Padrao", 1); },
            [&](QWidget &w) { escolhido = w.property("ID_Terceiro_Selecionado").toInt(); });
        if (escolhido <= 0)
            return;
        if (!Verificar_Cliente_de_Programacao(escolhido)) {
            vx::information(QStringLiteral("Consulta não permitida! O Cliente selecionado não é um Cliente de Programação!"));
            return;
        }
        ID_Cliente_Programacao = escolhido;
    }
    // Created only now, after the search window and the refusal message, so that the wait notice
    // belongs to the loading alone. It is a local object and disappears when the method ends, also
    // through an exception.
    Mensagem_Aguarde aguarde;
    Carregar_Totais_do_Cliente();
    // Guards the page change: coming from another page, setCurrentIndex(0) emits currentChanged,
    // whose handler would load tab 0 again. The flag must be lowered straight afterwards, or later
    // tab changes would load nothing.
    trocando_aba_ = true;
    PageControl_Geral->setCurrentIndex(0);
    trocando_aba_ = false;
    dbgMateriais_Prontos->setFocus();
}

// Queries the opened tab on each change, even if it was loaded before. That is also what replaces
// the rows of an earlier customer, because the filter button reloads just the first tab.
void TfrmGER_Clientes_de_Programacao::PageControl_GeralChange()
{
    Mensagem_Aguarde aguarde;
    Carregar_Aba(PageControl_Geral->currentIndex());
}

// Exports the current tab to a file whose name depends on the tab and not on the customer, so
// exporting the same tab for another customer writes to the same file. The user sees the full path
// and confirms it before anything is written.
void TfrmGER_Clientes_de_Programacao::btnExportal_ExcelClick()
{
    const QString pasta = vx::systemPath(QStringLiteral("Relatórios"));
    // mkdir() creates the last folder of the path and returns false when it is already there,
    // which is the usual case, so its result says nothing useful here.
    QDir().mkdir(pasta); // a failure shows at the save
    const QString arquivo =
        QDir(pasta).filePath(QString::fromUtf8(planilhaDaAba(PageControl_Geral->currentIndex()).Arquivo) + QStringLiteral(".xlsx"));
    if (!vx::confirm(QStringLiteral("Confirma a geração do arquivo\n") + QDir::toNativeSeparators(arquivo)))
        return;
    {
        // The inner block ends the wait notice and releases the workbook before the file is handed
        // to the desktop. An exception in the block skips both the opening and the success
        // message.
        Mensagem_Aguarde aguarde;
        vx::XlsxWorkbook Pasta_de_Trabalho;
        vx::XlsxSheet &planilha = Pasta_de_Trabalho.addSheet();
        Preencher_Planilha_Excel(planilha);
        planilha.setPage(vx::XlsxOrientation::Landscape, vx::XlsxPaper::A4, 5);
        // Written under a temporary name and renamed over an older file of the tab.
        Pasta_de_Trabalho.save(arquivo);
    }
    Abrir_pelo_Desktop(QUrl::fromLocalFile(arquivo));
    vx::information(QStringLiteral("Arquivo gerado com sucesso!"));
}

// Joins column letters and row into one address: C and 4 become C4.
void TfrmGER_Clientes_de_Programacao::Negritar_Celula(vx::XlsxSheet &Planilha, const QString &Coluna, int Linha)
{
    Planilha.setBold(Coluna + QString::number(Linha));
}

// Lays the sheet out as customer in A1, title in A3, headers in row 4 and data from row 5. It
// walks the dataset behind the visible grid, so the rows come in the order the user last gave them
// by clicking a title.
void TfrmGER_Clientes_de_Programacao::Preencher_Planilha_Excel(vx::XlsxSheet &Planilha)
{
    const int aba = PageControl_Geral->currentIndex();
    const Planilha_da_Aba &modelo = planilhaDaAba(aba);
    const QString nome = QString::fromUtf8(modelo.Nome);
    Planilha.setName(nome);
    Planilha.setText(QStringLiteral("A1"), QStringLiteral("Cliente: ") + edtNome_Fantasia_Cliente->text());
    Planilha.setFontSize(QStringLiteral("A1"), 14);
    Planilha.setText(QStringLiteral("A3"), nome);
    Planilha.setFontSize(QStringLiteral("A3"), 14);
    const int colunas = int(modelo.Colunas.size());
    for (int i = 0; i < colunas; ++i) {
        // Spreadsheet columns count from 1 while the model's list counts from 0, hence the + 1
        // here and in the cells below.
        const QString coluna = vx::XlsxWorkbook::columnName(i + 1);
        Planilha.setText(coluna + QStringLiteral("4"), QString::fromUtf8(modelo.Colunas[std::size_t(i)].Titulo));
        Planilha.setBorders(coluna + QStringLiteral("4"));
        Negritar_Celula(Planilha, coluna, 4);
    }

    vx::ClientDataSet &cds = Dataset_da_Aba(aba);
    if (!cds.active() || cds.isEmpty())
        return; // titles and headers only
    // The zero formats are measured on the current record, so the cursor has to be on the first
    // row before that loop, wherever the user left it in the grid. The writing loop starts from
    // the same position.
    cds.first();
    // Four rows precede the data, so 3 records fill rows 5 to 7 and this is 7.
    const int ultima = 4 + cds.recordCount();
    // Remembers which columns received a zero format. The writing loop consults it, because a code
    // may be stored as a number only where the format restores its leading zeros.
    std::vector<bool> zeros(std::size_t(colunas), false);
    for (int i = 0; i < colunas; ++i) {
        const Coluna_Planilha &c = modelo.Colunas[std::size_t(i)];
        QString formato = QString::fromLatin1(c.Formato);
        if (formato == QLatin1String(kZeros)) {
            // A first code of 001234 has six characters and gives the format 000000. When the
            // first row has no text the format is empty, the column keeps its flag down and its
            // codes are written as text. The other rows do not influence the width.
            formato = QString(textoDaCelula(c, cds.fieldByName(QString::fromLatin1(c.Campo))).size(), QLatin1Char('0'));
            zeros[std::size_t(i)] = !formato.isEmpty();
        }
        if (!formato.isEmpty()) {
            const QString coluna = vx::XlsxWorkbook::columnName(i + 1);
            // The format covers the data rows alone, for example A5:A7, and leaves the header as
            // it is.
            Planilha.setNumberFormat(coluna + QStringLiteral("5:") + coluna + QString::number(ultima), formato);
        }
    }

    int linha = 5;
    // Row and record advance together in the loop header, so a continue in the inner loop skips
    // one cell and never a record.
    for (; !cds.eof(); cds.next(), ++linha) {
        for (int i = 0; i < colunas; ++i) {
            const Coluna_Planilha &c = modelo.Colunas[std::size_t(i)];
            vx::Field *campo = cds.fieldByName(QString::fromLatin1(c.Campo));
            const QString celula = vx::XlsxWorkbook::address(linha, i + 1);
            if (c.Tipo == Tipo_Celula::Numero) {
                Planilha.setNumber(celula, campo->asFloat());
            } else if (c.Tipo == Tipo_Celula::Data) {
                if (campo->isNull())
                    continue; // no date is not the spreadsheet's day zero
                Planilha.setDate(celula, campo->asDate());
            } else {
                const QString texto = textoDaCelula(c, campo);
                // An empty text leaves the cell blank and also skips the alignment at the end. It
                // matters for the test below as well, since all_of is true for an empty text,
                // which would then be written as the number zero.
                if (texto.isEmpty())
                    continue;
                // Under a zero format a code of digits alone is a number, shown with its zeros.
                const bool digitos = std::all_of(texto.begin(), texto.end(), [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); });
                // Both conditions are needed. In a zero-format column 001234 is stored as 1234 and
                // shown as 001234, while 12-A stays text. In a column with the "@" format the flag
                // is down, so a code made of digits remains text.
                if (zeros[std::size_t(i)] && digitos)
                    Planilha.setNumber(celula, texto.toDouble());
                else
                    Planilha.setText(celula, texto);
            }
            if (c.Direita)
                Planilha.setAlignment(celula, vx::XlsxAlign::Right);
        }
    }
    // The grid shares this dataset, so the cursor is taken back from the end to the first row.
    cds.first();
}

// Runs one statement per figure and fills each box as its value arrives; the values are kept in
// locals for the two derived boxes at the end. ID_Cliente_Programacao must be set already, because
// Figura and Carregar_Aba build their own context from it. Each figure goes through the select
// function of the module it is read from.
void TfrmGER_Clientes_de_Programacao::Carregar_Totais_do_Cliente()
{
    const Contexto c = Contexto_Atual();
    edtNome_Fantasia_Cliente->setText(
        Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Fantasia From PG_Terceiro Where ID_Terceiro = ") + vx::sqlNumber(c.Cliente)));
    const vx::Decimal materiaPrima = Figura(QStringLiteral("edtMateria_Prima_Total"), Select_Generico_Valor_SCE);
    edtMateria_Prima_Total->setValue(materiaPrima);
    const vx::Decimal intermediarios = Figura(QStringLiteral("edtMateriais_Intermediarios"), Select_Generico_Valor_SCE);
    edtMateriais_Intermediarios->setValue(intermediarios);
    const vx::Decimal prontos = Figura(QStringLiteral("edtMateriais_Prontos"), Select_Generico_Valor_SPR);
    edtMateriais_Prontos->setValue(prontos);
    // Loads the first tab whatever page is showing; btnFiltrarClick then brings that page to the
    // front without loading it again.
    Carregar_Aba(0);
    const vx::Decimal os = Figura(QStringLiteral("edtEm_Processo_OS"), Select_Generico_Valor_SPR);
    edtEm_Processo_OS->setValue(os);
    const vx::Decimal op = Figura(QStringLiteral("edtEm_Processo_OP"), Select_Generico_Valor_SPR);
    edtEm_Processo_OP->setValue(op);
    const vx::Decimal programacao = Figura(QStringLiteral("edtEm_Programacao"), Select_Generico_Valor_SPR);
    edtEm_Programacao->setValue(programacao);
    // Read by its own statement and not added up from the four boxes above it. It is ordered less
    // delivered, while the scheduling figure has further conditions, so the sum of the four may
    // differ from it.
    edtTotal_Carteira_PV->setValue(Figura(QStringLiteral("edtTotal_Carteira_PV"), Select_Generico_Valor_SVD));

    edtMateriais_Prontos_Estoque->setValue(prontos);
    const vx::Decimal total = materiaPrima + intermediarios + prontos;
    edtTotal_em_Estoque->setValue(total);
    // The total contains the ready and intermediate material, so subtracting both leaves raw
    // material less the portfolio still to be served. With raw 100, intermediate 20 and ready 30
    // the total is 150; scheduling 40, production 25 and separation 5 give 150 - 40 - 25 - 5 - 30
    // - 20 = 30. With raw 50 the same demand gives -20, which is shown as a shortage. Without raw
    // material the box shows zero and not the whole demand as a negative.
    edtMateria_Prima_Disponivel->setValue(materiaPrima <= vx::Decimal() ? vx::Decimal()
                                                                        : total - programacao - op - os - prontos - intermediarios);
}

// ---- Private routines ----

TfrmGER_Clientes_de_Programacao::Contexto TfrmGER_Clientes_de_Programacao::Contexto_Atual() const
{
    // Rebuilt for each statement, so a load uses the company and customer of that moment. The
    // three values become %1, %2 and %3 in comContexto.
    return {frmMain->Empresa_Atual, ID_Cliente_Programacao, Retornar_Terceiro_Empresa_Atual()};
}

// The select function is a parameter so that one routine can serve the stock, production and sales
// modules. An empty answer counts as zero, and the text is trimmed before it is converted. The
// name must be one that Sentenca_Figura knows, since it returns an empty statement for others.
vx::Decimal TfrmGER_Clientes_de_Programacao::Figura(const QString &Figura, QString (*Select)(const QString &))
{
    const QString valor = Select(Sentenca_Figura(Figura, Contexto_Atual()));
    return valor.trimmed().isEmpty() ? vx::Decimal() : vx::strToDecimal(valor.trimmed());
}

// Returns the member itself, so what the caller does to it is seen by the tab's grid. The index is
// not checked; it must be 0 to 7, in the order of kAbas.
vx::ClientDataSet &TfrmGER_Clientes_de_Programacao::Dataset_da_Aba(int Aba)
{
    vx::ClientDataSet *cds[8] = {&cdsMateriais_Prontos, &cdsBobinas_em_Estoque, &cdsMateriais_Prontos_Agrupado,
                                 &cdsMateria_Prima_Agrupado, &cdsNecessidade_Disponibilidade, &cdsConsumo_Historico,
                                 &cdsMateriais_Intermediarios, &cdsConsumo_Historico_Diario};
    return *cds[Aba];
}

// Reopens the tab's dataset with a newly built statement. The range test covers currentIndex(),
// which Qt gives as -1 when there is no page. The clock is passed in because the six-month history
// counts from it; the other periods use the database server's date.
void TfrmGER_Clientes_de_Programacao::Carregar_Aba(int Aba)
{
    if (Aba < 0 || Aba >= 8)
        return;
    vx::ClientDataSet &cds = Dataset_da_Aba(Aba);
    Reabrir_Tabela(cds, Sentenca_Aba(Aba, Contexto_Atual(), vx::now()));
    // The masks are applied again after each opening. findField is used with a test for null, so a
    // listed column that the result does not have is passed over and does not stop the load.
    for (const Coluna &c : colunasDaAba(Aba))
        if (*c.Formato)
            if (vx::Field *f = cds.findField(QString::fromLatin1(c.Campo)))
                f->setDisplayFormat(QString::fromLatin1(c.Formato));
}

// ---- The selections ----

QString TfrmGER_Clientes_de_Programacao::Montar_Selecao_Materiais_Prontos(const Contexto &c)
{
    // This and the raw-material selection below give a fragment that starts at From, with the ids
    // already filled in; a Select list has to be put in front before it can be run.
    return comContexto(selecaoProntos(), c);
}

QString TfrmGER_Clientes_de_Programacao::Montar_Selecao_Materia_Prima(const Contexto &c)
{
    return comContexto(selecaoMateriaPrima(), c);
}

QString TfrmGER_Clientes_de_Programacao::Montar_Selecao_Materiais_Intermediarios(const Contexto &c)
{
    // A whole statement that can be run as it is, unlike the two fragments above.
    return comContexto(selecaoIntermediarios(), c);
}

// Picks the statement by the name of the box it fills. Each one returns a single value with three
// decimals, and IsNull around the sum makes it 0 when no row matches. Boxes that are copied or
// calculated have no entry here, and an unknown name gives an empty text.
QString TfrmGER_Clientes_de_Programacao::Sentenca_Figura(const QString &Figura, const Contexto &c)
{
    // Uses the same fragment as tabs 1 and 3, so the box equals the total of the balances they
    // list.
    if (Figura == QLatin1String("edtMateria_Prima_Total"))
        return comContexto(QStringLiteral("Select Cast(IsNull(Sum(A.Saldo_Atual_Lote), 0) as decimal(18,3))") + selecaoMateriaPrima(), c);
    // A Union cannot be summed directly, so the whole statement becomes the derived table X. The
    // box is thus the sum of the rows tab 6 shows.
    if (Figura == QLatin1String("edtMateriais_Intermediarios"))
        return comContexto(QStringLiteral("Select Cast(IsNull(Sum(X.Saldo_Atual_Lote), 0) as decimal(18,3)) From (") + selecaoIntermediarios()
                               + QStringLiteral(") X"),
                           c);
    // Shares its fragment with tabs 0 and 2, so box and lists count the same expeditions.
    if (Figura == QLatin1String("edtMateriais_Prontos"))
        return comContexto(QStringLiteral("Select Cast(IsNull(Sum(A.Quantidade_Liberada), 0) as decimal(18,3))") + selecaoProntos(), c);
    // Sums what separation orders still request: items in status 1 whose separation order is not
    // in status 3 or 4, for deliveries, order items and orders that are open. Several joins
    // contribute no column but still filter; an order without a registered representative, for
    // example, is not counted.
    if (Figura == QLatin1String("edtEm_Processo_OS"))
        return comContexto(
            QStringLiteral(
                "Select Cast(IsNull(Sum(A.Quantidade_Solicitada), 0) as decimal(18,3)) From PR_Ordem_Separacao_Item A"
                " Inner Join VD_Pedido B On B.ID_Pedido_Venda = A.ID_Pedido_Venda"
                " Inner Join VD_Pedido_Item C On C.ID_Pedido_Venda = A.ID_Pedido_Venda and C.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                " Inner Join VD_Pedido_Item_Entrega D On D.ID_Pedido_Venda = A.ID_Pedido_Venda and D.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                " and D.Data_Entrega_Item_PV = A.Data_Entrega_Item_PV"
                " Inner Join PR_Ordem_Separacao J On J.ID_Ordem_Separacao = A.ID_Ordem_Separacao"
                " Inner Join PG_Terceiro E On E.ID_Terceiro = B.ID_Terceiro"
                " Inner Join CE_Produto F On F.ID_Empresa = A.ID_Empresa and F.ID_Produto = C.ID_Produto")
                + classificacaoDoProduto()
                + QStringLiteral(" Inner Join PG_Empresa K On K.ID_Empresa = A.ID_Empresa"
                                 " Inner Join PG_Representante L On L.ID_Representante = B.ID_Representante"
                                 " Where B.ID_Status_Pedido_Venda = 9 and C.ID_Status_Pedido_Item = 1 and D.ID_Status_PV_Item_Entrega = 1"
                                 " and A.ID_Status_OS_Item = 1 and J.ID_Status_Ordem_Separacao Not In (3, 4)"
                                 " and A.ID_Empresa = %1 and B.ID_Terceiro = %2"),
            c);
    // Takes the quantities that production processes are to deliver to the customer's orders,
    // leaving out cancelled destinations or items and processes in status 3 or 4. The product
    // classified here is the one being produced, from the process item, and not the one on the
    // order item. The process must have a resource to be counted. Unlike the separation figure, no
    // status of the order, its item or the delivery is tested.
    if (Figura == QLatin1String("edtEm_Processo_OP"))
        return comContexto(
            QStringLiteral(
                "Select Cast(IsNull(Sum(A.Qtde_OP_Proc_Item_Destino), 0) as decimal(18,3)) From PR_Ordem_Producao_Proc_Item_Destino A"
                " Inner Join VD_Pedido B On B.ID_Pedido_Venda = A.ID_Pedido_Venda"
                " Inner Join VD_Pedido_Item C On C.ID_Pedido_Venda = A.ID_Pedido_Venda and C.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                " Inner Join VD_Pedido_Item_Entrega D On D.ID_Pedido_Venda = A.ID_Pedido_Venda and D.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                " and D.Data_Entrega_Item_PV = A.Data_Entrega_Item_PV"
                " Inner Join PR_Ordem_Producao E On E.ID_Ordem_Producao = A.ID_Ordem_Producao"
                " Inner Join PR_Ordem_Producao_Proc_Item J On J.ID_Ordem_Producao = A.ID_Ordem_Producao"
                " and J.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Processo and J.ID_Ordem_Producao_Proc_Item = A.ID_Ordem_Producao_Proc_Item"
                " Inner Join PR_Ordem_Producao_Processo K On K.ID_Ordem_Producao = A.ID_Ordem_Producao"
                " and K.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Processo"
                " Inner Join CE_Produto F On F.ID_Empresa = A.ID_Empresa and F.ID_Produto = J.ID_Produto_Filho")
                + classificacaoDoProduto()
                + QStringLiteral(" Inner Join PR_Recurso L On L.ID_Recurso = K.ID_Recurso"
                                 " Inner Join PG_Empresa M On M.ID_Empresa = A.ID_Empresa"
                                 " Where A.ID_Resp_Cancelamento Is Null and J.ID_Resp_Cancelamento Is Null"
                                 " and K.ID_Status_Processo Not In (3, 4) and A.ID_Empresa = %1 and B.ID_Terceiro = %2"),
            c);
    // Worked out per delivery: 100 ordered, 30 delivered, 25 in production, 10 in separation, 15
    // reserved and 5 eliminated leave 15. The sums are separate subqueries, because joining the
    // three tables would multiply their rows. Filtering on Pendente > 0 before summing keeps a
    // delivery covered beyond its quantity, say at -8, from reducing what others still need.
    // Customers blocked for production and product group 7 are left out.
    if (Figura == QLatin1String("edtEm_Programacao"))
        // What a delivery still waits for: ordered less delivered, in production, in separation,
        // reserved and eliminated from the schedule.
        return comContexto(
            QStringLiteral(
                "Select Cast(IsNull(Sum(X.Pendente), 0) as decimal(18,3)) From (Select"
                " IsNull(C.Quantidade_Pedida_Item_PV, 0) - IsNull(C.Quantidade_Atendida_Item_PV, 0)"
                " - IsNull((Select Sum(T.Qtde_OP_Proc_Item_Destino) From PR_Ordem_Producao_Proc_Item_Destino T"
                " Inner Join PR_Ordem_Producao_Processo U On U.ID_Ordem_Producao = T.ID_Ordem_Producao"
                " and U.ID_Ordem_Producao_Proc = T.ID_Ordem_Producao_Processo"
                " Where T.ID_Pedido_Venda = C.ID_Pedido_Venda and T.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item"
                " and T.Data_Entrega_Item_PV = C.Data_Entrega_Item_PV and T.ID_Resp_Cancelamento Is Null"
                " and U.ID_Status_Processo Not In (3, 4)), 0)"
                " - IsNull((Select Sum(Z.Quantidade_Solicitada) From PR_Ordem_Separacao_Item Z"
                " Inner Join PR_Ordem_Separacao Y On Y.ID_Ordem_Separacao = Z.ID_Ordem_Separacao"
                " Where Z.ID_Pedido_Venda = C.ID_Pedido_Venda and Z.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item"
                " and Z.Data_Entrega_Item_PV = C.Data_Entrega_Item_PV and Z.ID_Status_OS_Item = 1"
                " and Y.ID_Status_Ordem_Separacao Not In (3, 4)), 0)"
                " - IsNull((Select Sum(R.Quantidade_Reservada_PV) From VD_Pedido_Item_Entrega_Reserva R"
                " Where R.ID_Pedido_Venda = C.ID_Pedido_Venda and R.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item"
                " and R.Data_Entrega_Item_PV = C.Data_Entrega_Item_PV and R.Reserva_Ativa = 'S' and R.Reserva_Confirm = 'S'), 0)"
                " - IsNull(C.Qtde_Eliminada_da_Programacao, 0) as Pendente"
                " From VD_Pedido_Item_Entrega C"
                " Inner Join VD_Pedido_Item A On A.ID_Pedido_Venda = C.ID_Pedido_Venda and A.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item"
                " Inner Join VD_Pedido B On B.ID_Pedido_Venda = C.ID_Pedido_Venda"
                " Inner Join PG_Terceiro D On D.ID_Terceiro = B.ID_Terceiro"
                " Inner Join CE_Produto F On F.ID_Empresa = A.ID_Empresa and F.ID_Produto = A.ID_Produto")
                + classificacaoDoProduto()
                + QStringLiteral(" Inner Join PG_Empresa J On J.ID_Empresa = B.ID_Empresa"
                                 " Inner Join PG_Representante K On K.ID_Representante = B.ID_Representante"
                                 " Where B.ID_Status_Pedido_Venda = 9 and A.ID_Status_Pedido_Item = 1 and C.ID_Status_PV_Item_Entrega = 1"
                                 " and IsNull(D.Bloqueado_Producao, 'N') <> 'S' and H.ID_Grupo_Produto <> 7"
                                 " and B.ID_Empresa = %1 and B.ID_Terceiro = %2) X Where X.Pendente > 0"),
            c);
    // Ordered less delivered over open deliveries, with group 7 left out as in the scheduling
    // figure but without its test for customers blocked for production. The differences are summed
    // as they are, so a delivery of 12 against 10 ordered lowers the total by 2.
    if (Figura == QLatin1String("edtTotal_Carteira_PV"))
        return comContexto(
            QStringLiteral(
                "Select Cast(IsNull(Sum(IsNull(A.Quantidade_Pedida_Item_PV, 0) - IsNull(A.Quantidade_Atendida_Item_PV, 0)), 0) as decimal(18,3))"
                " From VD_Pedido_Item_Entrega A"
                " Inner Join VD_Pedido_Item B On B.ID_Pedido_Venda = A.ID_Pedido_Venda and B.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                " Inner Join VD_Pedido C On C.ID_Pedido_Venda = A.ID_Pedido_Venda"
                " Inner Join CE_Produto D On D.ID_Produto = B.ID_Produto"
                " Inner Join CE_Tipo_Produto E On E.ID_Tipo_Produto = D.ID_Tipo_Produto"
                " Where B.ID_Status_Pedido_Item = 1 and C.ID_Status_Pedido_Venda = 9 and A.ID_Status_PV_Item_Entrega = 1"
                " and E.ID_Grupo_Produto <> 7 and C.ID_Empresa = %1 and C.ID_Terceiro = %2"),
            c);
    return {};
}

// Returns the complete statement of a tab. Its column aliases are the link to the grid columns and
// to the spreadsheet model, so renaming one means changing all of them. Agora is used by the
// monthly history alone; it is a parameter, so the result depends on nothing but the arguments.
QString TfrmGER_Clientes_de_Programacao::Sentenca_Aba(int Aba, const Contexto &c, const QDateTime &Agora)
{
    switch (Aba) {
    // An order item is padded to two digits, so 5 becomes 05 and 12 stays 12. Qtde_Dias_Parado is
    // a datetime difference converted to int, which T-SQL rounds: 2 days and 18 hours show as 3. A
    // lot may have balances in several locations; Top 1 shows one of them and keeps the expedition
    // on a single row, with an empty text when there is none.
    case 0:
        return comContexto(
            QStringLiteral("Select LTrim(RTrim(B.Codigo_Material_no_Cliente)) as Codigo_Material_no_Cliente,"
                           " RTrim(A.Serie_Lote) + Right('00000' + Cast(A.ID_Lote as varchar), 6) as Numero_de_Lote, E.Descricao_Lote,"
                           " A.Quantidade_Liberada, A.Qtde_Pecas_Liberada,"
                           " Right('00000' + Cast(A.ID_Pedido_Venda as varchar), 6) + '/' + Right('0' + Cast(A.ID_Pedido_Venda_Item as varchar), 2)"
                           " as Pedido_de_Venda,"
                           " Convert(int, GetDate() - A.Data_Inclusao) as Qtde_Dias_Parado,"
                           " IsNull((Select Top 1 LC.Descricao_Localizacao From CE_Lote_Saldo LS"
                           " Inner Join CE_Localizacao LC On LC.ID_Localizacao = LS.ID_Localizacao"
                           " Where LS.ID_Empresa = E.ID_Empresa and LS.Serie_Lote = E.Serie_Lote and LS.ID_Lote = E.ID_Lote), '')"
                           " as Descricao_Localizacao")
                + selecaoProntos() + QStringLiteral(" Order By LTrim(RTrim(B.Codigo_Material_no_Cliente)), E.Descricao_Lote"),
            c);
    // One row per balance, so a lot held in two places appears twice. The days count from the
    // lot's first movement, and DateDiff by day counts the midnights passed: a movement late
    // yesterday is already 1 today. A lot without movements has no day count.
    case 1:
        return comContexto(
            QStringLiteral("Select RTrim(A.Serie_Lote) + Right('00000' + Cast(A.ID_Lote as varchar), 6) as Numero_de_Lote, B.Descricao_Lote,"
                           " Cast(A.Saldo_Atual_Lote as decimal(18,3)) as Saldo_Atual_Lote, B.Nota_Fiscal_Recebimento,"
                           " B.Data_Emissao_NF_Recebimento, B.Numero_Lote_Fornecedor,"
                           " DateDiff(day, (Select Min(M.Data_Movto_Lote) From CE_Movimento_Lote M Where M.ID_Empresa = B.ID_Empresa"
                           " and M.Serie_Lote = B.Serie_Lote and M.ID_Lote = B.ID_Lote), GetDate()) as Dias_No_Estoque,"
                           " IsNull(C.Descricao_Localizacao, '') as Descricao_Localizacao")
                + selecaoMateriaPrima() + QStringLiteral(" Order By B.Descricao_Lote"),
            c);
    // The rows of tab 0 added up per material code and description. Group By repeats the trimmed
    // expressions because T-SQL does not accept the column aliases there, whereas Order By can use
    // the positions 1 and 2.
    case 2:
        return comContexto(QStringLiteral("Select LTrim(RTrim(B.Codigo_Material_no_Cliente)) as Codigo_Material_no_Cliente,"
                                          " LTrim(RTrim(B.Descricao_Material_PV)) as Descricao_Material_PV,"
                                          " Cast(Sum(A.Quantidade_Liberada) as decimal(18,3)) as Qtde_Total_Pronta,"
                                          " Sum(A.Qtde_Pecas_Liberada) as Qtde_Pecas_Prontas")
                               + selecaoProntos()
                               + QStringLiteral(" Group By LTrim(RTrim(B.Codigo_Material_no_Cliente)), LTrim(RTrim(B.Descricao_Material_PV))"
                                                " Order By 1, 2"),
                           c);
    // The consumption subquery may refer to grouped columns only, which is why the supplier is
    // part of Group By although no grid column shows it. Groups that differ just in the
    // description receive the same consumption, so that column must not be added up over the rows.
    // The code has to equal the supplier lot here, a stricter test than the containment used to
    // select the lots.
    case 3:
        // The consumption of the group's raw-material code over the last 90 days: the invoices
        // of the lot's supplier whose items the supplier's sheets of that code cover.
        return comContexto(
            QStringLiteral("Select B.ID_Fornecedor, B.Numero_Lote_Fornecedor, B.Descricao_Lote,"
                           " Cast(Sum(A.Saldo_Atual_Lote) as decimal(18,3)) as Saldo_Total_Lote_Fornecedor,"
                           " Cast(IsNull((Select Sum(X.Quantidade_Item_Fat) From FA_Nota_Fiscal_Item X"
                           " Inner Join FA_Nota_Fiscal Y On Y.ID_Serie = X.ID_Serie and Y.ID_Nota_Fiscal = X.ID_Nota_Fiscal"
                           " Inner Join VD_Pedido_Item Z On Z.ID_Pedido_Venda = X.ID_Pedido_Venda and Z.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item"
                           " Inner Join VD_Ficha_Tec_Cliente_Produto T On T.ID_Terceiro = Y.ID_Terceiro"
                           " and T.Codigo_Material_Cliente = Z.Codigo_Material_no_Cliente"
                           " Where Y.ID_Terceiro = B.ID_Fornecedor and Y.ID_Status_Faturamento = 3 and Y.Data_Emissao_NF_Fat > GetDate() - 90"
                           " and LTrim(RTrim(T.Cod_Materia_Prima_Cliente)) = LTrim(RTrim(B.Numero_Lote_Fornecedor))), 0) as decimal(18,3))"
                           " as Consumo_Sobre_Vendas_TON_Ultimos_90_Dias")
                + selecaoMateriaPrima()
                + QStringLiteral(" Group By B.ID_Fornecedor, B.Numero_Lote_Fornecedor, B.Descricao_Lote"
                                 " Order By B.ID_Fornecedor, B.Numero_Lote_Fornecedor, B.Descricao_Lote"),
            c);
    // The inner statement works out the quantities, and the outer one is needed because a Select
    // cannot reuse its own aliases for the needs. Pieces are cast to int so that the division is a
    // whole one: 1000 / 90 gives 11, hence 55 for 5 days and 275 for 25. Tonnes keep their
    // decimals, so 18.000 gives 5.000 for 25 days. The last condition hides sheets with nothing
    // ready, in stock or on order, even if they had consumption.
    case 4:
        // Per active sheet of the customer, in any company: ready material, raw-material stock of
        // its code, open portfolio and the consumption of 90 days, with the needs of 5 and 25
        // days (pieces in whole numbers: the quotient is truncated first).
        return comContexto(
            QStringLiteral(
                "Select X.*, (X.Consumo_Pecas_Ultimos_90_Dias / 90) * 5 as Necessidade_Pecas_5_Dias,"
                " (X.Consumo_Pecas_Ultimos_90_Dias / 90) * 25 as Necessidade_Pecas_25_Dias,"
                " Cast((X.Consumo_TON_Ultimos_90_Dias / 90) * 5 as decimal(18,3)) as Necessidade_TON_5_Dias,"
                " Cast((X.Consumo_TON_Ultimos_90_Dias / 90) * 25 as decimal(18,3)) as Necessidade_TON_25_Dias"
                " From (Select A.Codigo_Material_Cliente, A.Descricao_Material_FT,"
                " Cast(IsNull((Select Sum(B.Quantidade_Liberada)")
                + prontoDaFicha()
                + QStringLiteral("), 0) as decimal(18,3)) as Qtde_Pronta,"
                                 " IsNull((Select Sum(B.Qtde_Pecas_Liberada)")
                + prontoDaFicha()
                + QStringLiteral(
                    "), 0) as Pecas_Prontas,"
                    " IsNull(A.Cod_Materia_Prima_Cliente, '') as Cod_Materia_Prima_Cliente,"
                    " Cast(IsNull((Select Sum(B.Saldo_Atual_Lote) From CE_Lote_Saldo B"
                    " Inner Join CE_Lote C On C.ID_Empresa = B.ID_Empresa and C.Serie_Lote = B.Serie_Lote and C.ID_Lote = B.ID_Lote"
                    " Where B.Saldo_Atual_Lote > 0 and B.ID_Empresa = A.ID_Empresa"
                    " and C.Numero_Lote_Fornecedor Like '%' + A.Cod_Materia_Prima_Cliente + '%'"
                    " and ((C.ID_Fornecedor = %2 and C.Proprietario_Lote = %3 and B.ID_Almoxarifado = 4) or C.Proprietario_Lote = %2)), 0)"
                    " as decimal(18,3)) as Qtde_por_Cod_Materia_Prima,"
                    " Cast(IsNull((Select Sum(B.Quantidade_Pedida_Item_PV - B.Quantidade_Atendida_Item_PV) From VD_Pedido_Item_Entrega B"
                    " Inner Join VD_Pedido_Item C On C.ID_Pedido_Venda = B.ID_Pedido_Venda and C.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item"
                    " Inner Join VD_Pedido D On D.ID_Pedido_Venda = B.ID_Pedido_Venda"
                    " Where C.Codigo_Material_no_Cliente = A.Codigo_Material_Cliente and D.ID_Terceiro = A.ID_Terceiro"
                    " and D.ID_Status_Pedido_Venda = 9 and C.ID_Status_Pedido_Item = 1 and B.ID_Status_PV_Item_Entrega = 1), 0)"
                    " as decimal(18,3)) as Qtde_em_PV,"
                    // The invoice keeps pieces with decimals; the need counts whole pieces.
                    " Cast(IsNull((Select Sum(B.Qtde_Pecas_Item_Fat)")
                + consumoDaFicha()
                + QStringLiteral("), 0) as int) as Consumo_Pecas_Ultimos_90_Dias,"
                                 " Cast(IsNull((Select Sum(B.Quantidade_Item_Fat)")
                + consumoDaFicha()
                + QStringLiteral(
                    "), 0) as decimal(18,3)) as Consumo_TON_Ultimos_90_Dias"
                    " From VD_Ficha_Tec_Cliente_Produto A Where A.ID_Terceiro = %2 and A.ID_Status_FT_ClienteProduto Not In (5, 6)) X"
                    " Where X.Qtde_Pronta > 0 or X.Qtde_por_Cod_Materia_Prima > 0 or X.Qtde_em_PV > 0"
                    " Order By X.Codigo_Material_Cliente"),
            c);
    // Style 112 writes the invoice date as yyyymmdd, so comparing it as text with the start passed
    // for %4 follows the order of the dates. The month is padded in Ano_Mes_Faturamento for the
    // same reason: 2024-09 sorts before 2024-10.
    case 5:
        // From the first day of the month five months back (a text yyyymmdd of the clock's month).
        return comContexto(
            QStringLiteral("Select LTrim(RTrim(C.Codigo_Material_no_Cliente)) as Codigo_Material_no_Cliente,"
                           " LTrim(RTrim(A.Descricao_Item_Fat)) as Descricao_Item_Fat,"
                           " Cast(Year(B.Data_Emissao_NF_Fat) as varchar) + '-' + Right('0' + Cast(Month(B.Data_Emissao_NF_Fat) as varchar), 2)"
                           " as Ano_Mes_Faturamento,"
                           " Cast(Sum(A.Quantidade_Item_Fat) as decimal(18,3)) as Qtde_Total_Fat_no_Mes,"
                           " Sum(A.Qtde_Pecas_Item_Fat) as Qtde_Pecas_Fat_no_Mes")
                + historicoDeFaturamento()
                + QStringLiteral(" and Convert(varchar, B.Data_Emissao_NF_Fat, 112) >= '%4'"
                                 " Group By LTrim(RTrim(C.Codigo_Material_no_Cliente)), LTrim(RTrim(A.Descricao_Item_Fat)),"
                                 " Cast(Year(B.Data_Emissao_NF_Fat) as varchar) + '-' + Right('0' + Cast(Month(B.Data_Emissao_NF_Fat) as varchar), 2)"
                                 " Order By 1, 2, 3"),
            c, inicioDoHistorico(Agora.date()));
    case 6:
        // The same rows that the intermediate figure sums. The statement has no Order By, so no
        // particular order may be relied on until the user clicks a title.
        return comContexto(selecaoIntermediarios(), c);
    // Style 23 writes the day as yyyy-mm-dd, which sorts by date as text. The limit includes the
    // time of day, so the oldest day holds just the invoices from that hour on. The quantity
    // aliases are those of the monthly history, although the sums here are per day.
    case 7:
        // The last 60 days to the second, by day.
        return comContexto(QStringLiteral("Select LTrim(RTrim(C.Codigo_Material_no_Cliente)) as Codigo_Material_no_Cliente,"
                                          " LTrim(RTrim(A.Descricao_Item_Fat)) as Descricao_Item_Fat,"
                                          " Convert(varchar(10), B.Data_Emissao_NF_Fat, 23) as Ano_Mes_Dia,"
                                          " Cast(Sum(A.Quantidade_Item_Fat) as decimal(18,3)) as Qtde_Total_Fat_no_Mes,"
                                          " Sum(A.Qtde_Pecas_Item_Fat) as Qtde_Pecas_Fat_no_Mes")
                               + historicoDeFaturamento()
                               + QStringLiteral(" and B.Data_Emissao_NF_Fat >= GetDate() - 60"
                                                " Group By LTrim(RTrim(C.Codigo_Material_no_Cliente)), LTrim(RTrim(A.Descricao_Item_Fat)),"
                                                " Convert(varchar(10), B.Data_Emissao_NF_Fat, 23)"
                                                " Order By 1, 2, 3"),
                           c);
    default:
        return {};
    }
}

// Registers the dialog under its class name, the text by which WindowRegistry opens windows, as
// the customer search above is opened. It has to run before anyone asks the registry for this
// window.
void registerWindows_UfrmGER_Clientes_de_Programacao()
{
    vx::registerWindow<TfrmGER_Clientes_de_Programacao>(QStringLiteral("TfrmGER_Clientes_de_Programacao"));
}
