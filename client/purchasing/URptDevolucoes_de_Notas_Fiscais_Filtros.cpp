/*
 * Asks for a period, a representative and a supplier, turns them into one select over the receipts
 * of the current company and previews the result. The search buttons only store ids;
 * btnFiltrarClick passes them with the dates to Sentenca, opens the report's dataset, fills its
 * heading texts and shows it. An id of 0 or a null date means no restriction, a convention shared
 * by the buttons, the click handler and Sentenca. The report is a member of the dialog, so its
 * layout is built once and reused for each print.
 */
#include "client/purchasing/URptDevolucoes_de_Notas_Fiscais_Filtros.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/purchasing/Relatorios_Recebimento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

TRptDevolucoes_de_Notas_Fiscais_Filtros::TRptDevolucoes_de_Notas_Fiscais_Filtros(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("RptDevolucoes_de_Notas_Fiscais_Filtros"));
    setWindowTitle(QStringLiteral("Notas Fiscais de Devolução Recebidas"));
    // The report form binds only its invoice dataset itself; this one has to be bound before
    // btnFiltrarClick opens it.
    RptDevolucoes.cdsDevolucoes.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"));

    vx::FormBuilder form(this);
    auto grupo = form.group(QStringLiteral("gbDevolucao_de_Notas"), QStringLiteral("Devolução de Notas"));
    auto periodo = grupo.row();
    dteInicial = periodo.field(QStringLiteral("Período"), QStringLiteral("dteInicial"), new vx::DBDateEdit);
    dteFinal = periodo.field(QStringLiteral("até"), QStringLiteral("dteFinal"), new vx::DBDateEdit);
    for (vx::DBDateEdit *data : {dteInicial, dteFinal})
        vx::fixWidthToDigits(data, 12);
    periodo.stretch();
    auto representante = grupo.row();
    edtRepresentante = Caixa_de_Nome(representante, QStringLiteral("Representante"), QStringLiteral("edtRepresentante"), 320);
    btn_Procura_Representante = Botao_de_Procura(representante, QStringLiteral("btn_Procura_Representante"), QStringLiteral("Procurar o representante"));
    representante.stretch();
    auto fornecedor = grupo.row();
    stxtCliente = fornecedor.field<QLabel>(QStringLiteral("Fornecedor"), QStringLiteral("stxtCliente"));
    stxtCliente->setFrameShape(QFrame::StyledPanel);
    stxtCliente->setFixedWidth(320);
    btnProcurar_Cliente = Botao_de_Procura(fornecedor, QStringLiteral("btnProcurar_Cliente"), QStringLiteral("Procurar o fornecedor"));
    fornecedor.stretch();
    vx::onClick(btn_Procura_Representante, [this] { btn_Procura_RepresentanteClick(); });
    vx::onClick(btnProcurar_Cliente, [this] { btnProcurar_ClienteClick(); });
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Imprimir"), [this] { btnFiltrarClick(); });
}

void TRptDevolucoes_de_Notas_Fiscais_Filtros::btn_Procura_RepresentanteClick()
{
    const TEscolha_Compras escolhido =
        Procurar_Escolha_Compras(this, QStringLiteral("TfrmProcura_Representante"), "Representante_Selecionado", "Descricao_Representante_Selecionado");
    // A negative id becomes 0, which Sentenca reads as any representative, and the box is then
    // emptied so that the window shows no name while no restriction applies.
    ID_Representante = qMax(0, escolhido.ID);
    edtRepresentante->setText(ID_Representante > 0 ? escolhido.Descricao.trimmed() : QString());
}

void TRptDevolucoes_de_Notas_Fiscais_Filtros::btnProcurar_ClienteClick()
{
    // Stays 0 unless the closing callback stores a choice; a missing property also converts to 0.
    // The callback writes through a reference and the value is read right after open returns, so
    // the search window must be finished by then.
    int escolhido = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &j) { j.setProperty("ID_Tipo_Terceiro_Padrao", 1); },
        [&](QWidget &j) { escolhido = j.property("ID_Terceiro_Selecionado").toInt(); });
    ID_Terceiro_Escolhido = qMax(0, escolhido);
    // The name is only for display and is looked up within the current company; the select filters
    // by ID_Terceiro_Escolhido. Without a choice no query runs and the label is cleared.
    stxtCliente->setText(ID_Terceiro_Escolhido > 0
                             ? Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Fantasia From PG_Terceiro Where ID_Terceiro = ")
                                                           + vx::sqlNumber(ID_Terceiro_Escolhido) + QStringLiteral(" and ID_Empresa = ")
                                                           + vx::sqlNumber(frmMain->Empresa_Atual))
                                   .trimmed()
                             : QString());
}

QList<int> TRptDevolucoes_de_Notas_Fiscais_Filtros::Operacoes_de_Devolucao(int ID_Empresa)
{
    QList<int> operacoes;
    // The codes are resolved to ids for the company given, so the list must go to Sentenca with
    // that same company. The list has one id per code, in this order.
    for (const char *cfop : {"201", "203", "208", "209", "553", "503"})
        operacoes << Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("E"), ID_Empresa);
    return operacoes;
}

// Exists, rather than a join with the items, keeps one row per receipt however many of its items
// match, so the report's sums do not count a receipt twice. Valor_Liquido adds up all items of the
// receipt, not just those with a return operation. The column Representante takes the lowest
// ID_Recebimento_Item that names an existing sales invoice. ID_Recebimento is selected for the
// report's invoice select.
QString TRptDevolucoes_de_Notas_Fiscais_Filtros::Sentenca(int ID_Empresa, const QList<int> &Operacoes, const QDate &Inicial, const QDate &Final,
                                                          int ID_Terceiro, int ID_Representante)
{
    // Ids 12 and 15 become In (12, 15). An empty list becomes In (0), because In () is not valid
    // SQL.
    QStringList ids;
    for (int id : Operacoes)
        ids << vx::sqlNumber(id);
    // The representative of the sales invoice the receipt's first returning item names.
    QString sql =
        QStringLiteral(
            "Select A.ID_Recebimento, A.Data_Emissao_NF_Receb, A.Data_Chegada_NF_Receb, %1 as Nota_Cliente,"
            " A.ICMS_Valor_Total_Receb, A.IPI_Valor_Total_Receb, A.Peso_Total_Receb, A.Valor_Total_NF_Receb,"
            " (Select Sum(I.Valor_Total_Recebido) From CO_Recebimento_Item I Where I.ID_Recebimento = A.ID_Recebimento) as Valor_Liquido,"
            " T.Nome_Fantasia,"
            " (Select Top 1 R.Nome_Razao_Representante From CO_Recebimento_Item I"
            " Inner Join FA_Nota_Fiscal F On F.ID_Serie = I.ID_Serie_NF_Saida and F.ID_Nota_Fiscal = I.ID_Nota_Fiscal_Saida"
            " Left Join PG_Representante R On R.ID_Representante = F.ID_Representante"
            " Where I.ID_Recebimento = A.ID_Recebimento Order By I.ID_Recebimento_Item) as Representante,"
            " T.Nome_Fantasia as Fornecedor"
            " From CO_Recebimento A Left Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro"
            " Where A.ID_Empresa = %2 and A.ID_Status_Recebimento = 2"
            " and Exists (Select 1 From CO_Recebimento_Item I Where I.ID_Recebimento = A.ID_Recebimento and I.ID_Entrada_Saida In (%3))")
            .arg(Zeros_a_Esquerda_SQL(QStringLiteral("A.Nota_Fiscal_Receb"), 8), vx::sqlNumber(ID_Empresa), ids.isEmpty() ? QStringLiteral("0") : ids.join(QStringLiteral(", ")));
    // The optional conditions are appended to the open Where clause, so each begins with and. With
    // only a final date, the lower bound is left out and the period is open at its start.
    if (Inicial.isValid())
        sql += QStringLiteral(" and A.Data_Entrada_NF_Receb >= ") + vx::sqlDate(Inicial);
    if (Final.isValid())
        sql += QStringLiteral(" and A.Data_Entrada_NF_Receb <= ") + vx::sqlPeriodEnd(Final);
    if (ID_Terceiro > 0)
        sql += QStringLiteral(" and A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    // Matches when the invoice of any item belongs to the representative, so it can keep a receipt
    // whose Representante column, taken from the first such item, shows another name.
    if (ID_Representante > 0)
        sql += QStringLiteral(" and Exists (Select 1 From CO_Recebimento_Item I, FA_Nota_Fiscal F Where I.ID_Recebimento = A.ID_Recebimento"
                              " and F.ID_Serie = I.ID_Serie_NF_Saida and F.ID_Nota_Fiscal = I.ID_Nota_Fiscal_Saida and F.ID_Representante = ")
               + vx::sqlNumber(ID_Representante) + QLatin1Char(')');
    // Has to come last, since nothing may be added to the Where clause after it.
    return sql + QStringLiteral(" Order By A.Data_Chegada_NF_Receb, A.Serie_Nota_Fiscal_Receb, A.Nota_Fiscal_Receb");
}

void TRptDevolucoes_de_Notas_Fiscais_Filtros::btnFiltrarClick()
{
    // One date is enough; only a wholly open period is refused, before any query runs.
    if (dteInicial->isEmpty() && dteFinal->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar um período para a emissão!!!"));
        dteInicial->setFocus();
        return;
    }
    // An empty box is passed on as a null QDate, which is what Sentenca tests with isValid.
    const QDate inicial = dteInicial->isEmpty() ? QDate() : dteInicial->date();
    const QDate final_ = dteFinal->isEmpty() ? QDate() : dteFinal->date();
    {
        // The inner block ends the life of the wait message before the empty-result message or the
        // preview appears.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(RptDevolucoes.cdsDevolucoes, Sentenca(frmMain->Empresa_Atual, Operacoes_de_Devolucao(frmMain->Empresa_Atual), inicial,
                                                             final_, ID_Terceiro_Escolhido, ID_Representante));
    }
    // The dialog stays open with its fields intact, so the user can change the filter and try
    // again.
    if (RptDevolucoes.cdsDevolucoes.isEmpty()) {
        vx::information(QStringLiteral("Não existem devoluções de notas fiscais no período !!!"));
        return;
    }
    RptDevolucoes.Empresa = Select_Generico_Valor_SFA(QStringLiteral("Select Razao_Social_Empresa From PG_Empresa Where ID_Empresa = ")
                                                      + vx::sqlNumber(frmMain->Empresa_Atual))
                                .trimmed();
    // In QDate formats the month is MM; the mm of the report's display formats would mean minutes
    // here. A null date gives an empty string, so both texts can be built before knowing which is
    // used.
    const QString de = inicial.toString(QStringLiteral("dd/MM/yyyy")), ate = final_.toString(QStringLiteral("dd/MM/yyyy"));
    // The last case needs no test of its own: the check at the start refused the period with
    // neither date, so what remains is a final date alone.
    RptDevolucoes.Periodo = inicial.isValid() && final_.isValid() ? QStringLiteral("Período: ") + de + QStringLiteral(" até ") + ate
                            : inicial.isValid()                   ? QStringLiteral("Extratos a partir de: ") + de
                                                                  : QStringLiteral("Extratos até: ") + ate;
    RptDevolucoes.Visualizar(this);
}

void registerWindows_URptDevolucoes_de_Notas_Fiscais_Filtros()
{
    // The string is the key under which the window is found, so it has to change together with the
    // code that opens it.
    vx::registerWindow<TRptDevolucoes_de_Notas_Fiscais_Filtros>(QStringLiteral("TRptDevolucoes_de_Notas_Fiscais_Filtros"));
}
