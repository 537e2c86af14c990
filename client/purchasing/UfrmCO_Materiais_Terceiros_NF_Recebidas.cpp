/*
 * Prints the lots received in a period for the third party who owns the material. The owner picked
 * through the search leaves its number in ID_Proprietario_do_Lote and its name in the edit; the
 * query filters by the number and the report's heading shows the name. Printing checks owner and
 * dates, runs Sentenca into the window's data set and, if rows came back, passes a cloned cursor
 * of them to the report for display.
 */
#include "client/purchasing/UfrmCO_Materiais_Terceiros_NF_Recebidas.h"

#include "client/purchasing/Relatorios_Recebimento.h"
#include "client/purchasing/UrptCO_Materiais_Terceiros_NF_Recebidas.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Materiais_Terceiros.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmCO_Materiais_Terceiros_NF_Recebidas::TfrmCO_Materiais_Terceiros_NF_Recebidas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Materiais_Terceiros_NF_Recebidas"));
    setWindowTitle(QStringLiteral("Materiais de Terceiros - Notas Fiscais Recebidas (Materiais Detalhados)"));
    // No statement is given here: the data set learns its connection and provider, and
    // btnImprimirClick supplies the query text at each printing.
    cdsCO_Materiais_Terceiros_NF_Recebidas.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"));

    vx::FormBuilder form(this);
    auto dono = form.row();
    edtProprietario_Lote = Caixa_de_Nome(dono, QStringLiteral("Terceiro - Proprietário do Lote"), QStringLiteral("edtProprietario_Lote"), 360);
    vx::onClick(Botao_de_Procura(dono, QStringLiteral("btnBuscar_Proprietario_Lote"), QStringLiteral("Procurar o proprietário do lote")),
                [this] { btnBuscar_Proprietario_LoteClick(); });
    dono.stretch();
    auto periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período")).row();
    edtData_Inicial = periodo.field(QStringLiteral("Data Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = periodo.field(QStringLiteral("Data Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    for (vx::DBDateEdit *d : {edtData_Inicial, edtData_Final})
        vx::fixWidthToDigits(d, 12);
    periodo.stretch();
    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); })->setDefault(true);
}

// A cancelled search, or a result without a positive number, leaves the earlier owner in place.
// Number and name change together, so the heading names the same owner the query filters by.
void TfrmCO_Materiais_Terceiros_NF_Recebidas::btnBuscar_Proprietario_LoteClick()
{
    if (const auto dono = Procurar_Fornecedor_Recebimento(this); dono && dono->ID > 0) {
        ID_Proprietario_do_Lote = dono->ID;
        edtProprietario_Lote->setText(dono->Descricao);
    }
}

// The inner joins drop receipt items without a matching lot, while the left join keeps a lot whose
// supplier is not found. Null goods or IPI values count as 0, so 100.00 with a null IPI gives
// 100.00 instead of null. The five texts fill %1 to %5 in order; the first is the SQL expression
// that writes the lot number for display, while the sorting uses L.ID_Lote itself.
QString TfrmCO_Materiais_Terceiros_NF_Recebidas::Sentenca(int ID_Empresa, int ID_Proprietario, const QDate &Inicial, const QDate &Final)
{
    // One line per received lot: of several symbolic invoices of an item, the first.
    return QStringLiteral(
               "Select R.ID_Recebimento, RTrim(LTrim(L.Serie_Lote)) + %1 as Numero_Lote, L.Descricao_Lote, R.CFOPS_NF_Receb as CFOP,"
               " R.Data_Entrada_NF_Receb as Data_Entrada, L.Numero_Lote_Fornecedor, L.Volume_da_Usina_Mat_Terceiros, R.Nota_Fiscal_Receb,"
               " R.Data_Emissao_NF_Receb as Data_Emissao,"
               " (Select Min(S.Nota_Fiscal_Numero) From CO_Recebimento_Item_NF_Simbolica S Where S.ID_Recebimento = RI.ID_Recebimento"
               " and S.ID_Recebimento_Item = RI.ID_Recebimento_Item) as Nota_Fiscal_Simbolica_Numero,"
               " F.Razao_Social as Fornecedor, RI.Quantidade_Recebida,"
               " IsNull(RI.Valor_Mercadoria_Receb_Item, 0) + IsNull(RI.IPI_Valor_Total_Receb_Item, 0) as Valor_Mercadoria"
               " From CO_Recebimento R"
               " Inner Join CO_Recebimento_Item RI On RI.ID_Recebimento = R.ID_Recebimento"
               " Inner Join CE_Lote L On L.ID_Empresa = RI.ID_Empresa and L.Serie_Lote = RI.Controle_Lote_Serie_Lote and L.ID_Lote = RI.Controle_Lote_ID_Lote"
               " Left Join PG_Terceiro F On F.ID_Terceiro = L.ID_Fornecedor"
               " Where R.ID_Empresa = %2 and R.ID_Status_Recebimento = 2 and L.Proprietario_Lote = %3"
               " and R.Data_Entrada_NF_Receb >= %4 and R.Data_Entrada_NF_Receb <= %5"
               " Order By R.Data_Entrada_NF_Receb, L.Serie_Lote, L.ID_Lote")
        .arg(Zeros_a_Esquerda_SQL(QStringLiteral("L.ID_Lote"), 6), vx::sqlNumber(ID_Empresa), vx::sqlNumber(ID_Proprietario), vx::sqlDate(Inicial),
             vx::sqlPeriodEnd(Final));
}

void TfrmCO_Materiais_Terceiros_NF_Recebidas::btnImprimirClick()
{
    if (!Confirmar_Materiais_Terceiros(ID_Proprietario_do_Lote, edtData_Inicial, edtData_Final))
        return;
    {
        // The inner block ends the waiting message as soon as the query is back, before the
        // message box or the report appears.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(cdsCO_Materiais_Terceiros_NF_Recebidas,
                       Sentenca(frmMain->Empresa_Atual, ID_Proprietario_do_Lote, edtData_Inicial->date(), edtData_Final->date()));
    }
    if (cdsCO_Materiais_Terceiros_NF_Recebidas.isEmpty()) {
        vx::information(QStringLiteral("Não há recebimentos para o Terceiro neste período!!!"));
        return;
    }
    TrptCO_Materiais_Terceiros_NF_Recebidas relatorio;
    relatorio.Periodo_Emissao = Periodo_Materiais_Terceiros(edtData_Inicial, edtData_Final);
    relatorio.Proprietario_Lote = edtProprietario_Lote->text();
    {
        Mensagem_Aguarde aguarde;
        // Cloning reuses the rows already fetched instead of running the statement a second time.
        relatorio.cdsRelatorio.cloneCursor(cdsCO_Materiais_Terceiros_NF_Recebidas);
    }
    relatorio.Visualizar(this);
}

void registerWindows_UfrmCO_Materiais_Terceiros_NF_Recebidas()
{
    vx::registerWindow<TfrmCO_Materiais_Terceiros_NF_Recebidas>(QStringLiteral("TfrmCO_Materiais_Terceiros_NF_Recebidas"));
}
