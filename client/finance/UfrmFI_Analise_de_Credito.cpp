/*
 * Searches credit analyses by status and, for some statuses, by inclusion period, and shows them
 * as a list plus a count per kind of analysis. The first show loads the status list, selects a
 * default and runs the search, so the window opens with results. Each search builds one condition
 * and uses it for two queries, which keeps list and counts in step. Changing the status or the
 * initial date closes both results and disables printing until the next search. The double click
 * and the report both start from the data set the last search opened.
 */
#include "client/finance/UfrmFI_Analise_de_Credito.h"

#include "client/finance/UrptFI_Analise_de_Credito.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "domain/Codes.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

namespace {

namespace Comp = vx::domain::Comportamento;

// Selected on the first show. It is one of the statuses that Status_sem_Periodo accepts, so the
// opening search runs without dates; a status that needs a period would open the window with the
// message asking for them.
constexpr int kStatus_ao_Abrir = 4;

// The statuses searched without a period.
bool Status_sem_Periodo(qint64 status) { return status == 1 || status == 2 || status == 3 || status == 4 || status == 8; }

} // namespace

// Builds the widgets and binds the data sets, but opens nothing: the queries wait for showEvent.
// The data sources can take the data sets' addresses here because the header declares the data
// sets first, so they are constructed earlier.
TfrmFI_Analise_de_Credito::TfrmFI_Analise_de_Credito(QWidget *owner)
    : QDialog(owner), dsPG_Terceiro_Analise_Credito(&cdsPG_Terceiro_Analise_Credito), dsTipo_Analise_Credito_Totais(&cdsTipo_Analise_Credito_Totais)
{
    setObjectName(QStringLiteral("frmFI_Analise_de_Credito"));
    setWindowTitle(QStringLiteral("Consulta de Análises de Crédito"));
    const QString geral = QStringLiteral("Geral");
    cdsPG_Status_Terceiro_Credito.bind(frmMain->Conexao(), geral, QStringLiteral("dspPG_Status_Terceiro_Credito"));
    cdsPG_Terceiro_Analise_Credito.bind(frmMain->Conexao(), geral, QStringLiteral("dspPG_Terceiro_Analise_Credito"));
    // Uses the same provider as the list but a data set of its own, because the totals query
    // returns different columns and both results stay open together.
    cdsTipo_Analise_Credito_Totais.bind(frmMain->Conexao(), geral, QStringLiteral("dspPG_Terceiro_Analise_Credito"));

    vx::FormBuilder form(this);
    auto filtros = form.row();
    auto status = filtros.group(QStringLiteral("gbStatus"), QStringLiteral("Status"));
    dblkpStatus_Contato = status.add(QStringLiteral("dblkpStatus_Contato"), new vx::DBLookupComboBox, QStringLiteral("Status"));
    dblkpStatus_Contato->setListSource(&cdsPG_Status_Terceiro_Credito);
    dblkpStatus_Contato->setLookupField(QStringLiteral("ID_Status_Terceiro_Credito"));
    dblkpStatus_Contato->setLookupDisplay(QStringLiteral("Descr_Status_Terceiro_Credito"));
    dblkpStatus_Contato->setMinimumWidth(220);
    dblkpStatus_Contato->onChange = [this] { dblkpStatus_ContatoChange(); };
    auto periodo = filtros.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período (Data da Inclusão)")).row();
    edtData_Inicial = periodo.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Inicial->onChange = [this] { dblkpStatus_ContatoChange(); };
    edtData_Final = periodo.field(QStringLiteral("até"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    btnFiltrar = filtros.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    btnImprimir = filtros.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
    btnImprimir->setEnabled(false);
    filtros.stretch();

    dbgContato_Filtro = form.add(QStringLiteral("dbgContato_Filtro"), new vx::DBGrid(&dsPG_Terceiro_Analise_Credito), QStringLiteral("Análises"));
    dbgContato_Filtro->setReadOnly(true);
    // The field names must match the columns and aliases of the Select in btnFiltrarClick;
    // Nome_Fantasia_Terceiro exists only as an alias there.
    dbgContato_Filtro->setColumns({{QStringLiteral("Raiz_do_CNPJ"), QStringLiteral("Raiz CNPJ"), 80},
                                   {QStringLiteral("Nome_Fantasia_Terceiro"), QStringLiteral("Cliente"), 200},
                                   {QStringLiteral("Tipo_de_Analise_Credito"), QStringLiteral("Tipo de Análise"), 180},
                                   {QStringLiteral("Data_Inclusao"), QStringLiteral("Data Inclusão"), 110},
                                   {QStringLiteral("Data_Aprov_Triagem"), QStringLiteral("Liberação Triagem"), 110},
                                   {QStringLiteral("Data_Aprov_Gerencia"), QStringLiteral("Liberação Gerência"), 110},
                                   {QStringLiteral("Data_Conclusao_Analise_Credito"), QStringLiteral("Conclusão Análise"), 110},
                                   {QStringLiteral("Data_Aprovacao_Final"), QStringLiteral("Aprovação Final"), 110},
                                   {QStringLiteral("Limite_Solicitado"), QStringLiteral("Limite Solicitado"), 110, true, {},
                                    QStringLiteral("###,###,##0.00")}});
    dbgContato_Filtro->setMinimumSize(900, 300);
    dbgContato_Filtro->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };
    dbgContato_Filtro->onDoubleClick = [this] { dbgContato_FiltroDblClick(); };
    form.label(QStringLiteral("lblTotais"), QStringLiteral("Totais:"));
    dbgTotais = form.add(QStringLiteral("dbgTotais"), new vx::DBGrid(&dsTipo_Analise_Credito_Totais), QStringLiteral("Totais"));
    dbgTotais->setReadOnly(true);
    dbgTotais->setColumns({{QStringLiteral("Tipo_de_Analise_Credito"), QStringLiteral("Tipo de Análise"), 250},
                           {QStringLiteral("Total"), QStringLiteral("Total"), 80}});
    dbgTotais->setMaximumHeight(140);
}

void TfrmFI_Analise_de_Credito::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window is shown again. The flag limits loading to the
    // first one, so hiding and reshowing keeps the user's status and results.
    if (mostrada_)
        return;
    mostrada_ = true;
    vx::guarded([this] {
        // The order matters: the lookup needs its rows before a key is chosen, and btnFiltrarClick
        // reads the status back from the combo.
        Reabrir_Tabela(cdsPG_Status_Terceiro_Credito, QStringLiteral("Select *  From PG_Status_Terceiro_Credito  Order By ID_Status_Terceiro_Credito"));
        dblkpStatus_Contato->setKeyValue(vx::Value(qint64(kStatus_ao_Abrir)));
        btnFiltrarClick();
    });
}

// Drops results that no longer match the criteria. Printing goes off with them, since the report
// reads the list closed here.
void TfrmFI_Analise_de_Credito::dblkpStatus_ContatoChange()
{
    cdsPG_Terceiro_Analise_Credito.close();
    cdsTipo_Analise_Credito_Totais.close();
    btnImprimir->setEnabled(false);
}

void TfrmFI_Analise_de_Credito::btnFiltrarClick()
{
    // No selection counts as 0, which the next check rejects along with negative keys.
    const qint64 status = dblkpStatus_Contato->keyValue().isNull() ? 0 : dblkpStatus_Contato->keyValue().toInt();
    if (status <= 0) {
        vx::information(QStringLiteral("Favor informar o Status à ser consultado!"));
        return;
    }
    // These statuses ignore any period typed. The dates must be cleared before the condition is
    // built, because the period is added whenever both are filled. Status 8 thus searches all
    // dates, while status 5 with just an initial date stops at the message.
    if (Status_sem_Periodo(status)) {
        edtData_Inicial->clearDate();
        edtData_Final->clearDate();
    } else if (edtData_Inicial->isEmpty() || edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("Para este Status favor informar as Datas Inicial e Final!"));
        return;
    }
    QString filtro = QStringLiteral("C.ID_Status_Terceiro_Credito = ") + vx::sqlNumber(status);
    // The final date is extended to 23:59:59 so analyses included during that day count: March 1
    // to March 31 still finds one from March 31 at 15:00. An initial date after the final one
    // matches nothing.
    if (!edtData_Inicial->isEmpty() && !edtData_Final->isEmpty())
        filtro += QStringLiteral("    and C.Data_Inclusao Between %1 and %2")
                      .arg(vx::sqlDate(edtData_Inicial->date()), vx::sqlDateTime(QDateTime(edtData_Final->date(), QTime(23, 59, 59))));
    // Created after the checks, so their messages appear without it, and it lives until the method
    // returns, spanning both queries.
    Mensagem_Aguarde aguarde;
    // Several third parties can share the first eight digits of a CNPJ: 12345678000100 and
    // 12345678000200 both have the root 12345678. The subquery takes the name with the lowest
    // ID_Terceiro, where a join would repeat the analysis for each of them. Without a match the
    // name is null and the row remains.
    Reabrir_Tabela(cdsPG_Terceiro_Analise_Credito,
                   QStringLiteral("Select C.Raiz_do_CNPJ, C.Tipo_de_Analise_Credito, C.Data_Inclusao, C.Data_Aprov_Triagem, C.Data_Aprov_Gerencia,"
                                  "  C.Data_Conclusao_Analise_Credito, C.Data_Aprovacao_Final, C.Limite_Solicitado, C.ID_Terceiro_Credito,"
                                  "  C.ID_Status_Terceiro_Credito,"
                                  "  (Select Top 1 T.Nome_Fantasia From PG_Terceiro T Where Substring(T.CNPJ_CPF, 1, 8) = C.Raiz_do_CNPJ"
                                  "    Order By T.ID_Terceiro) As Nome_Fantasia_Terceiro"
                                  "  From PG_Terceiro_Credito C  Where %1  Order By C.Data_Inclusao")
                       .arg(filtro));
    // With the same condition as the list, three analyses of one kind and two of another give rows
    // of 3 and 2.
    Reabrir_Tabela(cdsTipo_Analise_Credito_Totais,
                   QStringLiteral("Select C.Tipo_de_Analise_Credito, Count(*) As Total  From PG_Terceiro_Credito C  Where %1"
                                  "  Group By C.Tipo_de_Analise_Credito  Order By C.Tipo_de_Analise_Credito")
                       .arg(filtro));
    btnImprimir->setEnabled(!cdsPG_Terceiro_Analise_Credito.isEmpty());
}

void TfrmFI_Analise_de_Credito::dbgContato_FiltroDblClick()
{
    // Either of the two behaviours is enough to open the register; with neither, the double click
    // does nothing.
    if (!frmMain->Verificar_Comportamento_Entidade(Comp::Analise_de_Credito, false)
        && !frmMain->Verificar_Comportamento_Entidade(Comp::Dados_Restritos_de_Credito, false))
        return;
    // The grid stays visible after a criteria change has closed the data set, so this must come
    // before the field is read.
    if (!cdsPG_Terceiro_Analise_Credito.active() || cdsPG_Terceiro_Analise_Credito.isEmpty())
        return;
    const QString raiz = cdsPG_Terceiro_Analise_Credito.fieldByName(QStringLiteral("Raiz_do_CNPJ"))->asString().trimmed();
    if (raiz.isEmpty())
        return;
    // Picks one record for the root, the lowest ID_Terceiro within the current company.
    const QString sentenca = QStringLiteral("Select Top 1 *  From PG_Terceiro  Where ID_Empresa = %1    and Substring(CNPJ_CPF, 1, 8) = %2"
                                            "  Order By ID_Terceiro")
                                 .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(raiz));
    // The register is opened by its registered name and gets its query through a dynamic property,
    // so this unit doesn't need its class. The callback captures sentenca by reference and must
    // therefore run before this method returns.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this,
                                        [&](QWidget &cadastro) { cadastro.setProperty("Sentenca_SQL_Atual", sentenca); });
}

// Hands the report the list already searched, so no query is built here. There is no check for an
// empty list because btnFiltrarClick enables the button according to whether rows were found.
void TfrmFI_Analise_de_Credito::btnImprimirClick()
{
    TrptFI_Analise_de_Credito relatorio(cdsPG_Terceiro_Analise_Credito, dblkpStatus_Contato->displayValue());
    relatorio.Data_Inicial = edtData_Inicial->date();
    relatorio.Data_Final = edtData_Final->date();
    relatorio.Visualizar(this);
}

// Must run before the window is opened by name; the text registered here is the key callers have
// to use.
void registerWindows_UfrmFI_Analise_de_Credito()
{
    vx::registerWindow<TfrmFI_Analise_de_Credito>(QStringLiteral("TfrmFI_Analise_de_Credito"));
}
