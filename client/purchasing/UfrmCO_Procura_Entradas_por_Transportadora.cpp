/*
 * Gathers the filters for a report of goods receipts by carrier, queries them and shows the
 * report. The search buttons store the chosen IDs in members and put the names in the text boxes;
 * the query uses the IDs and does not read those boxes. btnFiltrarClick requires at least one
 * criterion, appends the conditions to the base text from Sentenca, loads cdsCO_Recebimento and
 * passes its rows to the report. An ID of 0 or less means that filter is not applied.
 */
#include "client/purchasing/UfrmCO_Procura_Entradas_por_Transportadora.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/purchasing/UrptCO_Entradas_por_Transportadora.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Procura_Municipio.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmCO_Procura_Entradas_por_Transportadora::TfrmCO_Procura_Entradas_por_Transportadora(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Procura_Entradas_por_Transportadora"));
    setWindowTitle(QStringLiteral("Filtro de Entradas por Transportadora"));
    cdsCO_Recebimento.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"));

    vx::FormBuilder form(this);
    // Builds one search row and returns the box and its button together, so the caller can keep
    // the box in a member and connect the button.
    const auto escolha = [&form](const QString &rotulo, const QString &nome, const QString &botao, const QString &dica) {
        auto linha = form.row();
        QLineEdit *caixa = Caixa_de_Nome(linha, rotulo, nome, 360);
        QToolButton *procura = Botao_de_Procura(linha, botao, dica);
        linha.stretch();
        return std::pair{caixa, procura};
    };
    // Reused for both rows, so each button must be connected before the next std::tie overwrites
    // the pointer.
    QToolButton *procura = nullptr;
    std::tie(edtRazao_Social, procura) =
        escolha(QStringLiteral("Fornecedor"), QStringLiteral("edtRazao_Social"), QStringLiteral("btnFornecedor"), QStringLiteral("Procurar o fornecedor"));
    vx::onClick(procura, [this] { btnFornecedorClick(); });
    std::tie(edtTransportadora, procura) = escolha(QStringLiteral("Transportadora"), QStringLiteral("edtTransportadora"),
                                                   QStringLiteral("btnTransportadora"), QStringLiteral("Procurar a transportadora"));
    vx::onClick(procura, [this] { btnTransportadoraClick(); });
    Periodo_de_Datas(form, QStringLiteral("gbData_Entrada"), QStringLiteral("Data de Entrada"), QStringLiteral("Entrada"), edtData_Entrada_Inicial,
                     edtData_Entrada_Final);
    auto frete = form.group(QStringLiteral("gbFrete"), QStringLiteral("Frete")).row();
    cmbResponsavel_Frete = frete.field<QComboBox>(QStringLiteral("Responsável"), QStringLiteral("cmbResponsavel_Frete"));
    // The order matters: btnFiltrarClick turns the index plus one into ID_Responsavel_Frete, and
    // Sentenca labels 1 as Emitente and 2 as Destinatário. Reordering or inserting entries would
    // filter by the wrong code.
    cmbResponsavel_Frete->addItems({QStringLiteral("Emitente"), QStringLiteral("Destinatário")});
    // Qt selects the first entry when items are added to an empty combo box. Clearing it means no
    // freight filter until the user picks one.
    cmbResponsavel_Frete->setCurrentIndex(-1);
    vx::fixWidthToDigits(cmbResponsavel_Frete, 16);
    frete.stretch();
    auto localidade = form.group(QStringLiteral("gbLocalidade"), QStringLiteral("Localidade"));
    auto municipio = localidade.row();
    edtMunicipio = Caixa_de_Nome(municipio, QStringLiteral("Município"), QStringLiteral("edtMunicipio"), 300);
    vx::onClick(Botao_de_Procura(municipio, QStringLiteral("btnLocalidade"), QStringLiteral("Procurar o município")), [this] { btnLocalidadeClick(); });
    municipio.stretch();
    auto local = localidade.row();
    edtEstado = Caixa_de_Nome(local, QStringLiteral("Estado"), QStringLiteral("edtEstado"), 180);
    edtPais = Caixa_de_Nome(local, QStringLiteral("País"), QStringLiteral("edtPais"), 180);
    local.stretch();
    auto botoes = form.row();
    botoes.stretch();
    // As the default button it also answers to Enter in the dialog.
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); })->setDefault(true);
}

void TfrmCO_Procura_Entradas_por_Transportadora::btnFornecedorClick()
{
    // The first function prepares the search window, the second reads what it left behind. A
    // negative or absent selection becomes 0 and empties the box too, so -1 clears the supplier
    // filter instead of leaving an old name on display.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &j) { j.setProperty("ID_Tipo_Terceiro_Padrao", 1); },
        [this](QWidget &j) {
            ID_Terceiro = qMax(0, j.property("ID_Terceiro_Selecionado").toInt());
            edtRazao_Social->setText(ID_Terceiro > 0 ? j.property("Razao_Social_Terceiro_Selecionado").toString().trimmed() : QString());
        });
}

void TfrmCO_Procura_Entradas_por_Transportadora::btnTransportadoraClick()
{
    const TEscolha_Compras escolhida =
        Procurar_Escolha_Compras(this, QStringLiteral("TfrmProcura_Transportadoras"), "Transportadora_Selecionada", "Razao_Social_Transportadora");
    // The ID and the name are replaced together, so the box keeps showing the carrier the filter
    // will use.
    ID_Transportadora = escolhida.ID;
    edtTransportadora->setText(escolhida.Descricao.trimmed());
}

void TfrmCO_Procura_Entradas_por_Transportadora::btnLocalidadeClick()
{
    // The three keys travel together because a municipality is identified by country, state and
    // its own number, as the joins and the filter below also do.
    Procurar_Municipio(this, ID_Pais, Codigo_Estado, ID_Municipio, edtMunicipio, edtEstado, edtPais);
}

// Base query for one company: receipts of status 2 with a freight payer recorded. It ends inside
// the Where clause, so callers can append further " and ..." conditions and must add any Order By
// last. The gate entry and truck tables supply no column, yet their Inner Joins count: a receipt
// without a carrier, a gate entry or a truck on that entry is left out.
QString TfrmCO_Procura_Entradas_por_Transportadora::Sentenca(int ID_Empresa)
{
    // The invoice total shown includes returned goods: 1000.00 on the invoice plus returns of
    // 100.00 and 50.00 gives 1150.00. Each part has its own IsNull, as a null on either side would
    // make the whole sum null. The municipality is the supplier's, and blank when none matches.
    return QStringLiteral(
               "Select B.Nome_Razao_Transportadora, A.Nota_Fiscal_Receb, A.Data_Emissao_NF_Receb, A.Data_Entrada_NF_Receb,"
               " Cast(IsNull(A.Valor_Total_NF_Receb, 0) + IsNull((Select Sum(R.Valor_Mercadoria_Retorno) From CO_Recebimento_Retorno R"
               " Where R.ID_Recebimento = A.ID_Recebimento), 0) as decimal(18,2)) as Valor_Total_NF_Receb,"
               " A.Peso_Total_Receb, IsNull(A.Valor_Frete_Receb, 0) as Valor_Frete_Receb, IsNull(A.Valor_Seguro_Receb, 0) as Valor_Seguro_Receb,"
               " A.ID_Recebimento, C.Nome_Fantasia, A.Custo_Frete_NF_Receb,"
               " Case A.ID_Responsavel_Frete When 1 Then 'Emitente' When 2 Then 'Destinatário' Else '' End as Responsavel_Frete,"
               " IsNull((Select M.Nome_Municipio From PG_Municipio M Where M.ID_Pais = C.ID_Pais and M.Codigo_Estado = C.Codigo_Estado"
               " and M.ID_Municipio = C.ID_Municipio), '') as Nome_Municipio"
               " From CO_Recebimento A"
               " Inner Join PG_Transportadora B On B.ID_Transportadora = A.ID_Transportadora"
               " Inner Join PG_Terceiro C On C.ID_Terceiro = A.ID_Terceiro"
               " Inner Join PT_Entrada_Saida D On D.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida"
               " Inner Join PG_Caminhao E On E.ID_Caminhao = D.ID_Caminhao"
               " Where A.ID_Empresa = %1 and A.ID_Status_Recebimento = 2 and A.ID_Responsavel_Frete Is Not Null")
        .arg(vx::sqlNumber(ID_Empresa));
}

void TfrmCO_Procura_Entradas_por_Transportadora::btnFiltrarClick()
{
    // No choice is index -1 and becomes 0, meaning no filter; Emitente becomes 1 and Destinatário
    // 2.
    const int responsavel = cmbResponsavel_Frete->currentIndex() + 1;
    // One criterion is enough, even a single date. Without any, the query would bring every
    // qualifying receipt of the company.
    if (ID_Transportadora <= 0 && ID_Terceiro <= 0 && edtData_Entrada_Inicial->isEmpty() && edtData_Entrada_Final->isEmpty() && responsavel <= 0
        && ID_Municipio <= 0) {
        vx::information(QStringLiteral("Deve ser informado algum critério de seleção!"));
        return;
    }
    QString sql = Sentenca(frmMain->Empresa_Atual);
    if (ID_Transportadora > 0)
        sql += QStringLiteral(" and A.ID_Transportadora = ") + vx::sqlNumber(ID_Transportadora);
    if (ID_Terceiro > 0)
        sql += QStringLiteral(" and A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    // Appended without a test here, so the text returned for the period has to bring its own
    // leading "and".
    sql += Condicoes_Periodo(QStringLiteral("A.Data_Entrada_NF_Receb"), edtData_Entrada_Inicial, edtData_Entrada_Final);
    if (responsavel > 0)
        sql += QStringLiteral(" and A.ID_Responsavel_Frete = ") + vx::sqlNumber(responsavel);
    // Filters by the supplier's municipality, not the carrier's. Country and state go along
    // because the municipality number is matched only within them.
    if (ID_Municipio > 0)
        sql += QStringLiteral(" and C.ID_Pais = ") + vx::sqlNumber(ID_Pais) + QStringLiteral(" and C.Codigo_Estado = ") + vx::sqlNumber(Codigo_Estado)
               + QStringLiteral(" and C.ID_Municipio = ") + vx::sqlNumber(ID_Municipio);
    {
        // The inner block ends the wait message once the rows are loaded, before the notice or the
        // report appears. Order By is joined on here, after the last condition, and keeps each
        // carrier's receipts together by entry date.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(cdsCO_Recebimento, sql + QStringLiteral(" Order By B.Nome_Razao_Transportadora, A.Data_Entrada_NF_Receb"));
    }
    // With no rows, the user gets a notice and the report is not created.
    if (cdsCO_Recebimento.isEmpty()) {
        vx::information(QStringLiteral("Não existem informações a serem impressas com os parâmetros informados"));
        return;
    }
    // The report is a local object and lasts only until this method returns. It must receive its
    // rows through cloneCursor before Visualizar is called.
    TrptCO_Entradas_por_Transportadora relatorio;
    relatorio.cdsRelatorio.cloneCursor(cdsCO_Recebimento);
    relatorio.Visualizar(this);
}

// Makes the filter window available by name to whatever opens it through the WindowRegistry.
void registerWindows_UfrmCO_Procura_Entradas_por_Transportadora()
{
    vx::registerWindow<TfrmCO_Procura_Entradas_por_Transportadora>(QStringLiteral("TfrmCO_Procura_Entradas_por_Transportadora"));
}
