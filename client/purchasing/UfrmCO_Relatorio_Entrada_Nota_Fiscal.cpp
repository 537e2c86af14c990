/*
 * Gathers the filters for the report of incoming invoices, reads the matching receipts and shows
 * the report. The constructor loads the entry types for the combo box but only binds the receipts'
 * dataset, which stays unread until "Filtrar". btnFiltrarClick then appends its conditions to the
 * statement from Sentenca, which ends in an open Where clause, and adds the order last. The rows
 * read pass to the report through a cloned cursor, and the window closes after the preview.
 */
#include "client/purchasing/UfrmCO_Relatorio_Entrada_Nota_Fiscal.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/purchasing/Relatorios_Recebimento.h"
#include "client/purchasing/UrptCO_Relatorio_Entrada_Nota_Fiscal.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmCO_Relatorio_Entrada_Nota_Fiscal::TfrmCO_Relatorio_Entrada_Nota_Fiscal(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Relatorio_Entrada_Nota_Fiscal"));
    setWindowTitle(QStringLiteral("Relatório de Entrada de Notas Fiscais"));
    // Read once, for the company current when the window is created; the combo box below takes its
    // list from this dataset.
    Abrir_Tabela(cdsPG_Entrada_Saida, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                 QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida From PG_Entrada_Saida Where ID_Empresa = %1"
                                " and Entrada_Saida_Disponivel = 'S' and Tipo_Entrada_Saida = 'E' Order By Descricao_Entrada_Saida")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    cdsCO_Recebimento.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"));

    vx::FormBuilder form(this);
    auto grupo = form.group(QStringLiteral("gbEntrada_de_Notas"), QStringLiteral("Entrada de Notas"));
    // Builds one from/to row and hands its two editors back through the pointer references, so the
    // members passed in are set. The suffix completes the object names: "Entrada" gives
    // edtInicial_Entrada and edtFinal_Entrada.
    const auto periodo = [&grupo](const QString &rotulo, const QString &sufixo, vx::DBDateEdit *&inicial, vx::DBDateEdit *&final_) {
        auto linha = grupo.row();
        inicial = linha.field(rotulo, QStringLiteral("edtInicial_") + sufixo, new vx::DBDateEdit);
        final_ = linha.field(QStringLiteral("até"), QStringLiteral("edtFinal_") + sufixo, new vx::DBDateEdit);
        for (vx::DBDateEdit *d : {inicial, final_})
            vx::fixWidthToDigits(d, 12);
        linha.stretch();
    };
    periodo(QStringLiteral("Período Entrada"), QStringLiteral("Entrada"), edtInicial_Entrada, edtFinal_Entrada);
    periodo(QStringLiteral("Período Emissão"), QStringLiteral("Emissao"), edtInicial_Emissao, edtFinal_Emissao);
    periodo(QStringLiteral("Data do Vencimento da 1ª Fatura"), QStringLiteral("Vencimento"), edtInicial_Vencimento, edtFinal_Vencimento);
    auto fornecedor = grupo.row();
    edtRazao_Social = Caixa_de_Nome(fornecedor, QStringLiteral("Fornecedor"), QStringLiteral("edtRazao_Social"), 360);
    vx::onClick(Botao_de_Procura(fornecedor, QStringLiteral("btnFornecedor"), QStringLiteral("Procurar o fornecedor")), [this] { btnFornecedorClick(); });
    fornecedor.stretch();
    auto tipo = grupo.row();
    dblkpTipo_Entrada = tipo.field(QStringLiteral("Tipo de Entrada"), QStringLiteral("dblkpTipo_Entrada"),
                                   vx::listLookup(cdsPG_Entrada_Saida, QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Descricao_Entrada_Saida")));
    vx::fixWidthToDigits(dblkpTipo_Entrada, 40);
    tipo.stretch();
    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); })->setDefault(true);
}

void TfrmCO_Relatorio_Entrada_Nota_Fiscal::btnFornecedorClick()
{
    // An empty answer means that no supplier was chosen, and the previous choice stays. The filter
    // uses ID_Terceiro; the text box only shows the name.
    if (const auto fornecedor = Procurar_Fornecedor_Recebimento(this)) {
        ID_Terceiro = fornecedor->ID;
        edtRazao_Social->setText(fornecedor->Descricao);
    }
}

// Returns the statement without an order and ending in a condition, so that callers can append
// further " and ..." parts. V is grouped by the same four columns it is joined on, so it adds at
// most one row to a receipt, and the left join keeps receipts without titles, with a null due
// date. Receipt 1234 looks for title number 00001234. The entry type is that of the item with the
// lowest ID_Recebimento_Item, and the arrival date of PT_Entrada_Saida wins over the receipt's own
// when it is filled.
QString TfrmCO_Relatorio_Entrada_Nota_Fiscal::Sentenca(int ID_Empresa)
{
    // V: the first due date of the payable titles of each number, third party and issue; the
    // finalisation numbers a receipt's titles with the receipt's number in eight digits and dates
    // them on the invoice's issue.
    return QStringLiteral(
               "Select A.ID_Recebimento as Numero_do_AR, A.Data_Entrada_NF_Receb as Data_de_Entrada, A.Data_Emissao_NF_Receb as Data_Emissao,"
               " B.Razao_Social as Fornecedor, A.Nota_Fiscal_Receb, A.Peso_Total_Receb, A.Valor_Total_NF_Receb,"
               " (Select Top 1 E.Descricao_Entrada_Saida From CO_Recebimento_Item I Inner Join PG_Entrada_Saida E"
               " On E.ID_Empresa = A.ID_Empresa and E.ID_Entrada_Saida = I.ID_Entrada_Saida"
               " Where I.ID_Recebimento = A.ID_Recebimento Order By I.ID_Recebimento_Item) as Tipo_Operacao_Entrada,"
               " V.Data_Primeiro_Vencimento,"
               " IsNull(C.Data_Chegada, A.Data_Chegada_NF_Receb) as Data_Chegada_NF_Receb"
               " From CO_Recebimento A"
               " Inner Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
               " Left Join PT_Entrada_Saida C On C.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida"
               " Left Join (Select FT.ID_Empresa, FT.ID_Terceiro, FT.FI_Numero_Titulo, FT.Data_Emissao,"
               " Min(FT.Data_Vencimento) as Data_Primeiro_Vencimento From FI_Titulo FT"
               " Where FT.ID_Especie_Titulo = 5 and FT.ID_Terceiro_Cobranca Is Null"
               " Group By FT.ID_Empresa, FT.ID_Terceiro, FT.FI_Numero_Titulo, FT.Data_Emissao) V"
               " On V.ID_Empresa = A.ID_Empresa and V.ID_Terceiro = A.ID_Terceiro and V.FI_Numero_Titulo = %1"
               " and V.Data_Emissao = A.Data_Emissao_NF_Receb"
               " Where A.ID_Empresa = %2 and A.ID_Status_Recebimento = 2")
        .arg(Zeros_a_Esquerda_SQL(QStringLiteral("A.ID_Recebimento"), 8), vx::sqlNumber(ID_Empresa));
}

void TfrmCO_Relatorio_Entrada_Nota_Fiscal::btnFiltrarClick()
{
    const bool tipo = !dblkpTipo_Entrada->isEmptyValue();
    // At least one entry or issue date, a supplier or an entry type is required before the query
    // runs. The due dates are not counted here: they only narrow a search that has another
    // criterion.
    if (edtInicial_Entrada->isEmpty() && edtFinal_Entrada->isEmpty() && edtInicial_Emissao->isEmpty() && edtFinal_Emissao->isEmpty()
        && ID_Terceiro <= 0 && !tipo) {
        vx::information(QStringLiteral("Favor informar pelo menos 1 criterio de filtragem !!!"));
        edtInicial_Entrada->setFocus();
        return;
    }
    QString sql = Sentenca(frmMain->Empresa_Atual) + Condicoes_Periodo(QStringLiteral("A.Data_Entrada_NF_Receb"), edtInicial_Entrada, edtFinal_Entrada)
                  + Condicoes_Periodo(QStringLiteral("A.Data_Emissao_NF_Receb"), edtInicial_Emissao, edtFinal_Emissao);
    // Applied only when both ends are given, so a single due date adds no condition. Once applied,
    // it also leaves out receipts without titles, as a comparison with their null date is not
    // true.
    if (!edtInicial_Vencimento->isEmpty() && !edtFinal_Vencimento->isEmpty())
        sql += Condicoes_Periodo(QStringLiteral("V.Data_Primeiro_Vencimento"), edtInicial_Vencimento, edtFinal_Vencimento);
    if (ID_Terceiro > 0)
        sql += QStringLiteral(" and A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    // Repeats the choice of first item made in Sentenca, so the filter agrees with the type shown
    // in the report. A receipt whose items have types 3 and then 7 is found under 3 and not under
    // 7.
    if (tipo)
        sql += QStringLiteral(" and (Select Top 1 I.ID_Entrada_Saida From CO_Recebimento_Item I Where I.ID_Recebimento = A.ID_Recebimento"
                              " Order By I.ID_Recebimento_Item) = ")
               + vx::sqlNumber(dblkpTipo_Entrada->keyValue().toInt());
    {
        // The inner block ends the life of the waiting message as soon as the rows are read,
        // before any other message or the preview appears.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(cdsCO_Recebimento, sql + QStringLiteral(" Order By A.Data_Entrada_NF_Receb, B.Razao_Social"));
    }
    // Returns without closing, so the user can change the filters and try again.
    if (cdsCO_Recebimento.isEmpty()) {
        vx::information(QStringLiteral("Não foram encontrados registros para impressão"));
        return;
    }
    TrptCO_Relatorio_Entrada_Nota_Fiscal relatorio;
    // The report works on the rows already read, through its own cursor, without a second query.
    // The report object is local and its rows come from this window's dataset, so the preview is
    // run before close().
    relatorio.cdsRelatorio.cloneCursor(cdsCO_Recebimento);
    relatorio.Visualizar(this);
    close();
}

// The text is the name under which openers ask for the window, so it must stay the same as the one
// they use.
void registerWindows_UfrmCO_Relatorio_Entrada_Nota_Fiscal()
{
    vx::registerWindow<TfrmCO_Relatorio_Entrada_Nota_Fiscal>(QStringLiteral("TfrmCO_Relatorio_Entrada_Nota_Fiscal"));
}
