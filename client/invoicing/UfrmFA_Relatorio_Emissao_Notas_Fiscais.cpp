/*
 * Asks for the criteria of the issued invoices report, runs the select and shows the preview.
 * Sentenca_Relatorio reads the criteria straight from the widgets and from ID_Terceiro, which the
 * customer picker fills. btnFiltrarClick checks that at least one criterion exists, reopens
 * cdsFA_Nota_Fiscal with that select and passes the rows to the report. The dialog closes only
 * after a preview; a refused or empty search leaves it open for another try.
 */
#include "client/invoicing/UfrmFA_Relatorio_Emissao_Notas_Fiscais.h"

#include "client/invoicing/UrptFA_Relatorio_Emissao_Notas_Fiscais.h"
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

// Besides the layout, opens the list of operations and binds the invoice dataset to its provider.
// It reads the connection and the company from frmMain, so the main window must exist first.
TfrmFA_Relatorio_Emissao_Notas_Fiscais::TfrmFA_Relatorio_Emissao_Notas_Fiscais(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFA_Relatorio_Emissao_Notas_Fiscais"));
    setWindowTitle(QStringLiteral("Relarório Emissão de Notas Fiscais"));
    vx::FormBuilder form(this);
    auto periodo = form.row();
    edtData_Inicial = periodo.field(QStringLiteral("Emissão de"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = periodo.field(QStringLiteral("até"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    for (vx::DBDateEdit *data : {edtData_Inicial, edtData_Final})
        data->setMaximumWidth(140);
    periodo.stretch();
    auto cliente = form.row();
    edtCliente = cliente.field<QLineEdit>(QStringLiteral("Cliente"), QStringLiteral("edtCliente"));
    edtCliente->setReadOnly(true);
    vx::fixWidthToDigits(edtCliente, 40);
    cliente.button(QStringLiteral("btnCliente"), QStringLiteral("..."), [this] { btnClienteClick(); })->setFixedWidth(32);
    cliente.stretch();
    auto operacao = form.row();
    dblkpTipo_Operacao_Saida = vx::listLookup(cdsPG_Entrada_Saida, QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Descricao_Entrada_Saida"));
    operacao.field(QStringLiteral("Operação de Saída"), QStringLiteral("dblkpTipo_Operacao_Saida"), dblkpTipo_Operacao_Saida);
    vx::fixWidthToDigits(dblkpTipo_Operacao_Saida, 40);
    operacao.stretch();
    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); })->setDefault(true);

    // Offers only the available exit operations of the current company, sorted by description, so
    // the choice always belongs to the company that Sentenca_Relatorio filters on.
    Abrir_Tabela(cdsPG_Entrada_Saida, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                 QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida From PG_Entrada_Saida Where Entrada_Saida_Disponivel = 'S'"
                                " and Tipo_Entrada_Saida = 'S' and ID_Empresa = ")
                     + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral(" Order By Descricao_Entrada_Saida"));
    // Only ties the dataset to its provider; the rows are fetched by Reabrir_Tabela when the user
    // filters.
    cdsFA_Nota_Fiscal.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"));
}

// Tells the picker which kind of third party to start with and that the CNPJ filter is not
// mandatory. An answer without a valid id sets ID_Terceiro to 0 and clears the name, which removes
// the criterion.
void TfrmFA_Relatorio_Emissao_Notas_Fiscais::btnClienteClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &j) {
            j.setProperty("ID_Tipo_Terceiro_Padrao", 1);
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [this](QWidget &j) {
            ID_Terceiro = qMax(0, j.property("ID_Terceiro_Selecionado").toInt());
            edtCliente->setText(ID_Terceiro > 0 ? j.property("Razao_Social_Terceiro_Selecionado").toString() : QString());
        });
}

// Net weight is gross minus packaging, and 0 when either is missing: 500 gross and 20 packaging
// give 480, while 500 with no packaging recorded gives 0 next to a total weight of 500. Joining
// only the item with the lowest number keeps one row per invoice, so its value is not repeated for
// each item. The left joins keep invoices that have no items.
QString TfrmFA_Relatorio_Emissao_Notas_Fiscais::Sentenca_Relatorio() const
{
    // The first item I of each invoice gives its operation; weights and values are 0 when missing.
    QString sql = QStringLiteral(
        "Select F.Data_Emissao_NF_Fat as Data_Emissao, T.Razao_Social as Cliente, F.ID_Serie, F.ID_Nota_Fiscal as Numero_Nota_Fiscal, "
        "Case When F.Peso_Total_Bruto_NF_Fat Is Null or F.Peso_Total_Emb_NF_Fat Is Null Then 0 "
        "Else F.Peso_Total_Bruto_NF_Fat - F.Peso_Total_Emb_NF_Fat End as Peso_Liquido, "
        "IsNull(F.Peso_Total_Bruto_NF_Fat, 0) as Peso_Total, IsNull(F.Valor_Total_NF_Fat, 0) as Valor_Total_NF_Fat, "
        "ES.Descricao_Entrada_Saida as Tipo_Operacao_de_Saida, I.ID_Entrada_Saida "
        "From FA_Nota_Fiscal F Inner Join PG_Terceiro T On T.ID_Terceiro = F.ID_Terceiro "
        "Left Join FA_Nota_Fiscal_Item I On I.ID_Serie = F.ID_Serie and I.ID_Nota_Fiscal = F.ID_Nota_Fiscal "
        "and I.ID_Nota_Fiscal_Item = (Select Min(P.ID_Nota_Fiscal_Item) From FA_Nota_Fiscal_Item P "
        "Where P.ID_Serie = F.ID_Serie and P.ID_Nota_Fiscal = F.ID_Nota_Fiscal) "
        "Left Join PG_Entrada_Saida ES On ES.ID_Entrada_Saida = I.ID_Entrada_Saida "
        "Where F.ID_Status_Faturamento = 3 and F.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (!edtData_Inicial->isEmpty())
        sql += QStringLiteral(" and F.Data_Emissao_NF_Fat >= ") + vx::sqlDate(edtData_Inicial->date());
    // The limit is the last second of the day, so invoices issued during the final date are
    // included and not just those at midnight.
    if (!edtData_Final->isEmpty())
        sql += QStringLiteral(" and F.Data_Emissao_NF_Fat <= ") + vx::sqlDateTime(QDateTime(edtData_Final->date(), QTime(23, 59, 59)));
    if (ID_Terceiro > 0)
        sql += QStringLiteral(" and F.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    const int operacao = dblkpTipo_Operacao_Saida->isEmptyValue() ? 0 : dblkpTipo_Operacao_Saida->keyValue().toInt();
    // The condition falls on the first item only. An invoice whose items have operations 5 and 7,
    // in that order, is found under 5 and not under 7. Invoices without items drop out here, as
    // their operation is null.
    if (operacao > 0)
        sql += QStringLiteral(" and I.ID_Entrada_Saida = ") + vx::sqlNumber(operacao);
    // Invoices with the same issue date and time are grouped by customer id, not by name, and then
    // by number.
    return sql + QStringLiteral(" Order By F.Data_Emissao_NF_Fat, F.ID_Terceiro, F.ID_Nota_Fiscal");
}

// Validates, fetches and previews, in that order; each early return keeps the window and its
// criteria.
void TfrmFA_Relatorio_Emissao_Notas_Fiscais::btnFiltrarClick()
{
    // Uses the same test as Sentenca_Relatorio, so an operation accepted here as the only
    // criterion does produce a condition there. Change both together.
    const bool operacao = !dblkpTipo_Operacao_Saida->isEmptyValue() && dblkpTipo_Operacao_Saida->keyValue().toInt() > 0;
    if (edtData_Inicial->isEmpty() && edtData_Final->isEmpty() && ID_Terceiro <= 0 && !operacao) {
        vx::information(QStringLiteral("Favor informar pelo menos 1 criterio de filtragem !!!"));
        edtData_Inicial->setFocus();
        return;
    }
    {
        // The inner block limits the wait message to the query; it is destroyed before the
        // empty-result message or the preview appears.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(cdsFA_Nota_Fiscal, Sentenca_Relatorio());
    }
    if (cdsFA_Nota_Fiscal.isEmpty()) {
        vx::information(QStringLiteral("Não foram encontrados registros para impressão"));
        return;
    }
    TrptFA_Relatorio_Emissao_Notas_Fiscais relatorio(this);
    // The report gets a clone of the rows just fetched, so it prints the same result that was
    // checked for being empty, without building the select again.
    relatorio.cdsFA_Nota_Fiscal.cloneCursor(cdsFA_Nota_Fiscal, true, false);
    relatorio.Visualizar();
    accept();
}

// Makes the window available to WindowRegistry under its class name; callers open it by this text.
void registerWindows_UfrmFA_Relatorio_Emissao_Notas_Fiscais()
{
    vx::registerWindow<TfrmFA_Relatorio_Emissao_Notas_Fiscais>(QStringLiteral("TfrmFA_Relatorio_Emissao_Notas_Fiscais"));
}
