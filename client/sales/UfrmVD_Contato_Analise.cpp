/*
 * Lists the contacts of the current company in a period and counts them. The constructor declares
 * the result's fields and binds the dataset to its provider, and the first show loads the status
 * list. The filter button turns the dates, the status and the representative into one select
 * through Sentenca_Analise, opens the dataset with it and writes the count. A representative
 * picked in the search window stays in ID_Representante for the next filter; while that is 0, the
 * user's own scope of representatives limits the list. A double click opens the contact and then
 * runs the same filter again.
 */
#include "client/sales/UfrmVD_Contato_Analise.h"

#include "client/sales/Controles_Vendas.h"
#include "client/sales/Escopo_Representantes.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

TfrmVD_Contato_Analise::TfrmVD_Contato_Analise(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Contato_Analise"));
    setWindowTitle(QStringLiteral("Análise de Contatos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(1100, 600);

    using vx::FieldType;
    // The names must match the column names and aliases that Sentenca_Analise selects:
    // Cliente_Terceiro, for one, exists only as the alias of its Case expression. The 60 of the
    // description matches the Left(..., 60) there.
    vx::declareFields(cdsContato_Filtro, {{"ID_Representante", "Cód. Representante", FieldType::Integer, 0, vx::Hidden},
                                          {"Nome_Razao_Representante", "Representante", FieldType::String, 60},
                                          {"ID_Contato", "N. Contato", FieldType::Integer},
                                          {"Data_Inclusao", "Data Inclusão", FieldType::DateTime},
                                          {"Cliente_Terceiro", "Cliente/Terceiro", FieldType::String, 60},
                                          {"Descricao_Geral_do_Contato", "Descrição Geral do Contato", FieldType::String, 60},
                                          {"Descricao_Status_Contato", "Status do Contato", FieldType::String, 50}});
    cdsContato_Filtro.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dsp_VD_Analise_Contato"));
    dsContato_Filtro.setDataSet(&cdsContato_Filtro);
    dsContato_Filtro.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto filtro = form.group(QStringLiteral("gbFiltro"), QStringLiteral("Filtro"));
    auto l1 = filtro.row();
    dtInicial = l1.field(QStringLiteral("Data Inicial"), QStringLiteral("dtInicial"), new vx::DBDateEdit);
    dtFinal = l1.field(QStringLiteral("Data Final"), QStringLiteral("dtFinal"), new vx::DBDateEdit);
    dtInicial->setFixedWidth(130);
    dtFinal->setFixedWidth(130);
    // The combo is tied to the status dataset here, but its rows are loaded later, by FormShow.
    dblkpStatus_Contato = Escolha_Status_Contato(l1, cdsVD_Status_Contato);
    l1.stretch();
    auto l2 = filtro.row();
    edtRepresentante = Texto_Somente_Leitura(l2, QStringLiteral("Representante"), QStringLiteral("edtRepresentante"), 320);
    btn_Procurar_Representante = Botao_Procura(l2, QStringLiteral("btn_Procurar_Representante"), QStringLiteral("Procurar Representante"),
                                               [this] { btn_Procurar_RepresentanteClick(); });
    btnFiltrar = l2.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    // QDialog presses its default button on Enter when the focused control leaves the key to it,
    // so the list can be run from the keyboard.
    btnFiltrar->setDefault(true);
    l2.stretch();

    dbgContato_Filtro = form.add(QStringLiteral("dbgContato_Filtro"), new vx::DBGrid(&dsContato_Filtro), QStringLiteral("Contatos"));
    dbgContato_Filtro->setReadOnly(true);
    dbgContato_Filtro->onDoubleClick = [this] { dbgContato_FiltroDblClick(); };
    dbgContato_Filtro->onTitleClick = [this](vx::Field *f) { dbgContato_FiltroTitleClick(f); };
    auto rodape = form.row();
    rodape.label(QStringLiteral("lblTotal"), QStringLiteral("Total de Contatos Realizados:"));
    lblTotal_Contatos = rodape.label(QStringLiteral("lblTotal_Contatos"), QStringLiteral("0"));
    rodape.stretch();
}

TfrmVD_Contato_Analise::~TfrmVD_Contato_Analise() = default;

void TfrmVD_Contato_Analise::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // shown_ covers a hide and show made by the program.
    if (shown_ || event->spontaneous())
        return;
    // Set before FormShow runs, so that neither a show event arriving meanwhile nor a failure
    // inside it starts it again.
    shown_ = true;
    vx::guarded([this] { FormShow(); });
}

void TfrmVD_Contato_Analise::FormShow()
{
    Abrir_Status_Contato(cdsVD_Status_Contato);
}

// Condicao_Representante is appended as it comes, so it must bring its own leading " and" or be
// empty. A status of 0 or less adds no condition.
QString TfrmVD_Contato_Analise::Sentenca_Analise(int ID_Empresa, const QDateTime &Inicio, const QDateTime &Fim, int ID_Status_Contato,
                                                 const QString &Condicao_Representante)
{
    // A contact whose ID_Terceiro is null or 0 shows the client name typed in the contact itself,
    // the others the registered trade name. The left joins keep a contact in the list even when
    // its representative, third party or status has no row.
    QString sql = QStringLiteral(
                      "Select A.ID_Representante, R.Nome_Razao_Representante, A.ID_Contato, A.Data_Inclusao,"
                      " Case When IsNull(A.ID_Terceiro, 0) <= 0 Then A.Razao_Social_do_Cliente Else T.Nome_Fantasia End as Cliente_Terceiro,"
                      " Left(A.Descricao_Geral_do_Contato, 60) as Descricao_Geral_do_Contato, S.Descricao_Status_Contato"
                      " From VD_Contato A"
                      " Left Join PG_Representante R On R.ID_Representante = A.ID_Representante"
                      " Left Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro"
                      " Left Join VD_Status_Contato S On S.ID_Status_Contato = A.ID_Status_Contato"
                      " Where A.ID_Empresa = %1 and A.Data_Inclusao >= %2 and A.Data_Inclusao <= %3")
                      .arg(vx::sqlNumber(ID_Empresa), vx::sqlDateTime(Inicio), vx::sqlDateTime(Fim));
    if (ID_Status_Contato > 0)
        sql += QStringLiteral(" and A.ID_Status_Contato = ") + vx::sqlNumber(ID_Status_Contato);
    return sql + Condicao_Representante + QStringLiteral(" Order By A.ID_Representante, A.Data_Inclusao, A.ID_Contato");
}

void TfrmVD_Contato_Analise::btnFiltrarClick()
{
    // Closing and zeroing come first, so an early return below leaves an empty list with a count
    // of 0 instead of the previous result.
    cdsContato_Filtro.close();
    lblTotal_Contatos->setText(QStringLiteral("0"));
    QDateTime inicio, fim;
    // Without a start date the end date is ignored: a filter run at 14:30 covers today from 00:00
    // to 14:30.
    if (dtInicial->isEmpty()) {
        inicio = QDateTime(vx::today(), QTime(0, 0));
        fim = vx::now();
    } else {
        if (!dtFinal->isEmpty() && dtInicial->date() > dtFinal->date()) {
            vx::information(QStringLiteral("Intervalo de Datas Inválido. Verifique"));
            return;
        }
        // The missing end date is written into the control too, so the user sees the period that
        // was really used.
        if (dtFinal->isEmpty())
            dtFinal->setDate(vx::today());
        inicio = QDateTime(dtInicial->date(), QTime(0, 0));
        // The select compares with <=, so the end is moved to the last second of its day: the 10th
        // to the 12th runs from the 10th 00:00:00 to the 12th 23:59:59.
        fim = QDateTime(dtFinal->date(), QTime(23, 59, 59));
    }
    const vx::Value status = dblkpStatus_Contato->keyValue();
    QString representantes;
    if (ID_Representante > 0) {
        representantes = QStringLiteral(" and A.ID_Representante = ") + vx::sqlNumber(ID_Representante);
    } else {
        const TEscopo_Representantes escopo = Escopo_Representantes_Usuario();
        // A user with no representatives in scope stops here, with the dataset still closed.
        if (escopo.Escopo == TEscopo_Representantes::Nenhum) {
            vx::information(QStringLiteral("Filtro não disponível para o usuário atual!"));
            return;
        }
        representantes = escopo.Condicao(QStringLiteral("A.ID_Representante"));
    }
    cdsContato_Filtro.setCommandText(
        Sentenca_Analise(frmMain->Empresa_Atual, inicio, fim, status.isNull() ? 0 : int(status.toInt()), representantes));
    cdsContato_Filtro.open();
    // Read after open, since the count is that of the rows just loaded.
    lblTotal_Contatos->setText(QString::number(cdsContato_Filtro.recordCount()));
}

void TfrmVD_Contato_Analise::btn_Procurar_RepresentanteClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [this](QWidget &procura) {
        // A search that returns no selection gives 0 here, which puts the next filter back on the
        // user's scope. The list itself waits for the filter button.
        ID_Representante = procura.property("Representante_Selecionado").toInt();
        edtRepresentante->setText(procura.property("Descricao_Representante_Selecionado").toString());
    });
}

void TfrmVD_Contato_Analise::dbgContato_FiltroDblClick()
{
    // The id is copied before anything else because btnFiltrarClick closes the dataset at the end.
    // A closed or empty list gives 0, and then no contact window opens.
    const int contato = cdsContato_Filtro.active() && !cdsContato_Filtro.isEmpty()
                            ? int(cdsContato_Filtro.fieldByName(QStringLiteral("ID_Contato"))->asInteger())
                            : 0;
    if (contato > 0)
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Contato"), this,
                                            [contato](QWidget &janela) { janela.setProperty("ID_Contato_Atual", contato); });
    // Lists again with what the controls hold now, so criteria changed since the last filter take
    // effect too.
    btnFiltrarClick();
}

void TfrmVD_Contato_Analise::dbgContato_FiltroTitleClick(vx::Field *Column)
{
    if (Column)
        vx::DBGrid::sortByField(Column);
}

void registerWindows_UfrmVD_Contato_Analise()
{
    // Callers open the window through the registry by this exact text.
    vx::registerWindow<TfrmVD_Contato_Analise>(QStringLiteral("TfrmVD_Contato_Analise"));
}
