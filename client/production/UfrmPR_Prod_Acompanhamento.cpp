/*
 * Builds a self-refreshing board of production resources, one group box per resource, in an
 * on-line and an off-line column. Showing the window loads the board and then starts a timer; each
 * refresh runs one query for the resources, deletes the old panels and builds and fills new ones.
 * The on-line panels share one event dataset, reopened for each of them in turn, so a panel copies
 * out what it needs while its own rows are loaded. The copies are kept by resource number, and the
 * button handlers look them up there. The main window stays hidden until this one closes.
 */
#include "client/production/UfrmPR_Prod_Acompanhamento.h"

#include "client/production/Producao_Eventos.h"
#include "client/production/Producao_Sql.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace acompanhamento {

// Quantities keep three decimals and at least one integer digit, so zero is still written out in
// full.
const QString kMascara_Acompanhamento = QStringLiteral("#,###,##0.000");

// Sets text and colour together, so a status never keeps the colour of an earlier one. The colour
// goes into the style sheet as hex: Qt::red gives "#ff0000" and Qt::blue "#0000ff".
void Pintar(QLabel *Rotulo, const QString &Texto, Qt::GlobalColor Cor)
{
    Rotulo->setText(Texto);
    Rotulo->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QColor(Cor).name()));
}

// One column of panels under its heading, starting at the top.
QVBoxLayout *Coluna(QWidget *Area, QHBoxLayout *Colunas, const QString &Nome, const QString &Titulo)
{
    auto *coluna = vx::named(new QWidget(Area), Nome);
    auto *caixa = new QVBoxLayout(coluna);
    caixa->setContentsMargins(0, 0, 0, 0);
    auto *titulo = vx::named(new QLabel(Titulo), QStringLiteral("lbl") + Nome);
    titulo->setAlignment(Qt::AlignHCenter);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    caixa->addWidget(titulo);
    // This stretch has to remain the column's last item, because Criar_Painel inserts at count() -
    // 1. With the heading and the stretch the count is 2, so the first panel goes to index 1; the
    // next finds a count of 3 and goes to index 2.
    caixa->addStretch();
    // Both columns get the same stretch factor and so share the width equally, even when one has
    // no panels.
    Colunas->addWidget(coluna, 1);
    return caixa;
}

} // namespace acompanhamento

using namespace acompanhamento;

// Lays out the empty board and sets up the timer. No data is read here: the first load and the
// timer's start belong to showEvent, which needs both column layouts to exist already.
TfrmPR_Prod_Acompanhamento::TfrmPR_Prod_Acompanhamento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Prod_Acompanhamento"));
    setWindowTitle(QStringLiteral("Acompanhamento de Produção"));
    resize(1000, 700);
    vx::FormBuilder form(this);
    auto barra = form.toolBar(QStringLiteral("tbAcompanhamento"));
    barra.button(QStringLiteral("btnAtualizar"), QStringLiteral("atualizar_painel"), QStringLiteral("Atualizar Dados"),
                 [this] { Atualizar_Painel_Recursos(); });
    auto *rolagem = form.add(QStringLiteral("sbPainel"), new QScrollArea(), QStringLiteral("Recursos"));
    rolagem->setWidgetResizable(true);
    auto *area = vx::named(new QWidget(), QStringLiteral("pnlRecursos"));
    auto *colunas = new QHBoxLayout(area);
    colunaOnLine_ = Coluna(area, colunas, QStringLiteral("ON_LINE"), QStringLiteral("ON-LINE"));
    colunaOffLine_ = Coluna(area, colunas, QStringLiteral("OFF_LINE"), QStringLiteral("OFF-LINE"));
    rolagem->setWidget(area);

    // The interval is in milliseconds, so 60000 is one minute between refreshes.
    tmrControla_Tempo_Atualizacao.setInterval(60000);
    tmrControla_Tempo_Atualizacao.onTimeout([this] { vx::guarded([this] { Atualizar_Painel_Recursos(); }); });
}

TfrmPR_Prod_Acompanhamento::~TfrmPR_Prod_Acompanhamento()
{
    // The timer's callback holds this window's pointer. done() stops the timer on a normal close;
    // this covers a window destroyed without passing through it.
    tmrControla_Tempo_Atualizacao.stop();
}

void TfrmPR_Prod_Acompanhamento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. The board is already loaded then and its timer set up, so nothing is repeated.
    if (event->spontaneous())
        return;
    // Loading first fills the board at once instead of after the first interval. If the load
    // throws, the timer is not started.
    Atualizar_Painel_Recursos();
    tmrControla_Tempo_Atualizacao.start();
}

// The panel takes the screen's place of the main window while it is open.
void TfrmPR_Prod_Acompanhamento::resizeEvent(QResizeEvent *event)
{
    // Qt sends a resize event when a window is first shown, so the main window disappears on
    // opening. Later resizes hide it again, which changes nothing if it is already hidden. done()
    // is the counterpart that brings it back.
    QDialog::resizeEvent(event);
    if (frmMain != nullptr)
        frmMain->hide();
}

// QDialog sends accept, reject and the window's close button through here, which makes it the one
// place to stop refreshing and restore the main window. The main window is shown before the dialog
// hides, so the user is not left without a window in between.
void TfrmPR_Prod_Acompanhamento::done(int result)
{
    tmrControla_Tempo_Atualizacao.stop();
    if (frmMain != nullptr)
        frmMain->show();
    QDialog::done(result);
}

// Reloads the resource list and rebuilds the whole board. It runs on show, on each timer tick and
// from the refresh button, and deletes the widgets of the previous run, so no pointer to a panel
// may be kept across a call.
void TfrmPR_Prod_Acompanhamento::Atualizar_Painel_Recursos()
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The first half takes the on-line resources, with or without sensors; the second takes the
    // others, but only if they have a sensor in this company. A null Producao_On_Line counts as
    // 'N'. Descending order puts 'S' before 'N', and names sort within each group.
    const QString sentenca =
        QStringLiteral("Select A.Descricao_Resu_Recurso, A.ID_Recurso, A.Producao_On_Line  From PR_Recurso A"
                       "  Where A.ID_Empresa = %1    and A.Producao_On_Line = 'S'"
                       "  Union"
                       "  Select B.Descricao_Resu_Recurso, B.ID_Recurso, IsNull(B.Producao_On_Line, 'N') As Producao_On_Line  From PR_Recurso B"
                       "  Where B.ID_Empresa = %1    and IsNull(B.Producao_On_Line, 'N') <> 'S'"
                       "    and Exists (Select S.ID_Sensor From PR_Sensor S Where S.ID_Recurso = B.ID_Recurso and S.ID_Empresa = %1)"
                       "  Order By Producao_On_Line Desc, Descricao_Resu_Recurso")
            .arg(empresa);
    // Without a connection the dataset has not been opened yet, so the first refresh names its
    // server and provider; later ones only change the statement.
    if (cdsPR_Recurso.connection() == nullptr)
        Abrir_Tabela(cdsPR_Recurso, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"), sentenca);
    else
        Reabrir_Tabela(cdsPR_Recurso, sentenca);

    // Every refresh builds the panels anew: nothing is kept from the last one.
    for (const TPainel_Recurso &painel : std::as_const(paineis_))
        delete painel.Painel;
    // Deleting a group box also deletes its labels and buttons and takes it out of the column's
    // layout. The map still holds pointers to them at this point, so it must be emptied before new
    // panels go in.
    paineis_.clear();
    struct TRecurso {
        int ID;
        QString Descricao;
        bool On_Line;
    };
    // The rows are copied to a plain list before panels are built, so the further queries each
    // panel runs do not depend on this dataset's position.
    QList<TRecurso> recursos;
    for (cdsPR_Recurso.first(); !cdsPR_Recurso.eof(); cdsPR_Recurso.next())
        recursos.append({int(cdsPR_Recurso.fieldByName(QStringLiteral("ID_Recurso"))->asInteger()),
                         cdsPR_Recurso.fieldByName(QStringLiteral("Descricao_Resu_Recurso"))->asString().trimmed(),
                         cdsPR_Recurso.fieldByName(QStringLiteral("Producao_On_Line"))->asString().trimmed() == QLatin1String("S")});
    for (const TRecurso &recurso : std::as_const(recursos)) {
        TPainel_Recurso painel = Criar_Painel(recurso.ID, recurso.On_Line);
        Preencher_Painel(painel, recurso.Descricao);
        // Stored after filling, because the map keeps a copy: stored earlier, it would lack the
        // order, process and lot that btnDetalhesClick reads.
        paineis_.insert(recurso.ID, painel);
    }
}

// Creates the widgets without data. An off-line panel gets no operator, order, start, lot or
// quantity labels, and those pointers stay null, so code that touches them must test On_Line
// first.
TfrmPR_Prod_Acompanhamento::TPainel_Recurso TfrmPR_Prod_Acompanhamento::Criar_Painel(int ID_Recurso, bool On_Line)
{
    TPainel_Recurso p;
    p.ID_Recurso = ID_Recurso;
    p.On_Line = On_Line;
    QVBoxLayout *coluna = On_Line ? colunaOnLine_ : colunaOffLine_;
    p.Painel = vx::named(new QGroupBox(), QStringLiteral("pnlRecurso_%1").arg(ID_Recurso, 4, 10, QLatin1Char('0')));
    // Under the previous panel of the column, above the stretch that keeps them at the top.
    coluna->insertWidget(coluna->count() - 1, p.Painel);
    vx::FormBuilder form(p.Painel);
    p.lblRecurso = form.label(QStringLiteral("lblRecurso"), QString());
    p.lblRecurso->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    if (On_Line) {
        p.lblStatus_Recurso = form.field(QStringLiteral("Status Operador:"), QStringLiteral("lblStatus_Recurso"), new QLabel());
        p.lblOrdem_Producao = form.field(QStringLiteral("Ordem de Produção / Processo:"), QStringLiteral("lblOrdem_Producao"), new QLabel());
        p.lblInicio = form.field(QStringLiteral("Início: "), QStringLiteral("lblInicio"), new QLabel());
        p.lblLote = form.add(QStringLiteral("lblLote"), new QLabel(), QStringLiteral("Lote"));
        p.lblLote->setVisible(false);
        p.lblQtde_Processo = form.add(QStringLiteral("lblQtde_Processo"), new QLabel(), QStringLiteral("Quantidade do Processo"));
        p.lblQtde_Processo->setVisible(false);
    }
    p.lblStatus_Sensores = form.field(QStringLiteral("Status dos Sensores :"), QStringLiteral("lblStatus_Sensores"), new QLabel());
    if (On_Line)
        p.lblQtde_Produzida = form.label(QStringLiteral("lblQtde_Produzida"), QString());
    auto botoes = form.row();
    // The handlers capture the resource number rather than the panel, since the panel is replaced
    // at the next refresh.
    p.btnEventos = botoes.button(QStringLiteral("btnEventos"), QStringLiteral("Eventos"), [this, ID_Recurso] { btnEventosClick(ID_Recurso); });
    p.btnDetalhes = botoes.button(QStringLiteral("btnDetalhes"), QStringLiteral("&Detalhes O.P."),
                                  [this, ID_Recurso] { btnDetalhesClick(ID_Recurso); });
    // Hidden until Preencher_Painel finds an open event, which is also when the order and process
    // numbers are set.
    p.btnDetalhes->setVisible(false);
    botoes.stretch();
    return p;
}

// Fills a panel made by Criar_Painel and records in it the order, process and lot used later by
// the details button. The sensors' state is worked out for both kinds of panel, the rest only for
// on-line ones.
void TfrmPR_Prod_Acompanhamento::Preencher_Painel(TPainel_Recurso &p, const QString &Descricao)
{
    p.lblRecurso->setText(Descricao);
    if (p.On_Line) {
        // Looks for events without an end whose process is assigned to this resource and has
        // status 2. The filter is on the process's resource, not the event's. The left joins keep
        // the row when operator, event type or lot is not found. Both arguments go in through a
        // single arg call, so text inserted for one is not searched for the other's marker.
        const QString sentenca =
            QStringLiteral("Select E.ID_Recurso, E.ID_Ordem_Producao, E.ID_Ordem_Producao_Proc, R.Descricao_Resu_Recurso As Recurso,"
                           " U.Descricao_Entidade As Operador, T.Descricao_Tipo_Evento As Status_Recurso,"
                           " L.Descricao_Lote As Descricao_Lote_Pai, %2 As Lote_Pai, P.Qtde_Processo_Prod_Lote_Pai, E.Data_Inicio_Evento"
                           "  From PR_Recurso_Evento E"
                           "  Inner Join PR_Ordem_Producao_Processo P On P.ID_Ordem_Producao = E.ID_Ordem_Producao"
                           "    and P.ID_Ordem_Producao_Proc = E.ID_Ordem_Producao_Proc"
                           "  Inner Join PR_Recurso R On R.ID_Recurso = P.ID_Recurso"
                           "  Left Join CA_Entidade U On U.ID_Entidade = E.ID_Operador"
                           "  Left Join PR_Tipo_Evento T On T.ID_Tipo_Evento = E.ID_Tipo_Evento"
                           "  Left Join CE_Lote L On L.ID_Empresa = P.ID_Empresa and L.Serie_Lote = P.Serie_Lote_Pai and L.ID_Lote = P.ID_Lote_Pai"
                           "  Where E.Data_Final_Evento Is Null    and P.ID_Recurso = %1    and P.ID_Status_Processo = 2"
                           "  Order By E.ID_Recurso, E.ID_Ordem_Producao, E.ID_Ordem_Producao_Proc")
                .arg(vx::sqlNumber(p.ID_Recurso), Numero_de_Lote_Producao(QStringLiteral("P.Serie_Lote_Pai"), QStringLiteral("P.ID_Lote_Pai")));
        if (cdsPR_Recurso_Evento.connection() == nullptr)
            Abrir_Tabela(cdsPR_Recurso_Evento, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso_Evento"), sentenca);
        else
            Reabrir_Tabela(cdsPR_Recurso_Evento, sentenca);
        vx::ClientDataSet &ev = cdsPR_Recurso_Evento;
        const auto campo = [&ev](const char *nome) { return ev.fieldByName(QString::fromLatin1(nome)); };
        if (!ev.isEmpty()) {
            // Only the first row is shown. If processes 1 and 3 of order 12 both had open events
            // on the same resource, the sort would put process 1 first.
            ev.first();
            p.lblRecurso->setText(campo("Recurso")->asString().trimmed());
            Pintar(p.lblStatus_Recurso, campo("Status_Recurso")->asString().trimmed(), Qt::black);
            p.ID_Ordem_Producao = int(campo("ID_Ordem_Producao")->asInteger());
            p.ID_Ordem_Producao_Proc = int(campo("ID_Ordem_Producao_Proc")->asInteger());
            // Zero-padded to six and two digits: order 1234, process 2 reads "001234/02".
            p.lblOrdem_Producao->setText(QStringLiteral("%1/%2")
                                             .arg(p.ID_Ordem_Producao, 6, 10, QLatin1Char('0'))
                                             .arg(p.ID_Ordem_Producao_Proc, 2, 10, QLatin1Char('0')));
            p.lblInicio->setText(campo("Data_Inicio_Evento")->isNull() ? QString() : vx::dateTimeToStr(campo("Data_Inicio_Evento")->asDateTime()));
            p.Lote = campo("Lote_Pai")->asString().trimmed();
            p.Descricao_Lote = campo("Descricao_Lote_Pai")->asString().trimmed();
            p.lblLote->setText(p.Lote + QStringLiteral(" - ") + p.Descricao_Lote);
            const vx::Decimal qtde = campo("Qtde_Processo_Prod_Lote_Pai")->asDecimal();
            if (qtde > vx::Decimal())
                p.lblQtde_Processo->setText(vx::formatFloat(kMascara_Acompanhamento, qtde));
            p.btnDetalhes->setVisible(true);
        } else {
            Pintar(p.lblStatus_Recurso, QStringLiteral("PARADO"), Qt::red);
        }
        // Outside the test for an open event, so a stopped resource still shows what it made
        // today.
        p.lblQtde_Produzida->setText(QStringLiteral("Qtde Produzida: ")
                                     + vx::formatFloat(kMascara_Acompanhamento, Retornar_Qtde_Produzida_no_Dia(p.ID_Recurso)));
    }
    if (Recurso_Parado_pelos_Sensores(p.ID_Recurso))
        Pintar(p.lblStatus_Sensores, QStringLiteral("PARADO"), Qt::red);
    else
        Pintar(p.lblStatus_Sensores, QStringLiteral("Operando"), Qt::blue);
}

// Counts recent readings that show a sensor out of its stopped state; none means stopped. Each
// sensor has its own age limit in seconds, measured on the server's clock. A reading holds one
// character per sensor, found by position from 1: in "0110", sensor 2 reads 1, so with a stopped
// state of 0 it counts as running. With no recent readings, or no sensors, the count is 0 and the
// answer is stopped.
bool TfrmPR_Prod_Acompanhamento::Recurso_Parado_pelos_Sensores(int ID_Recurso)
{
    const QString contagem = Select_Generico_Valor_SPR(
        QStringLiteral("Select Count(*)  From PR_Sensor_Leitura L"
                       "  Inner Join PR_Sensor S On S.ID_Empresa = L.ID_Empresa"
                       "  Where S.ID_Recurso = %1    and L.ID_Empresa = %2"
                       "    and DateDiff(second, L.Data_Hora_Leitura, GetDate()) <= S.Recurso_Parado_Tempo_Sensor"
                       "    and SubString(L.Status_dos_Sensores, S.Identificador_do_Sensor, 1) <> Cast(S.Recurso_Parado_Status_Sensor As VarChar(1))")
            .arg(vx::sqlNumber(ID_Recurso), vx::sqlNumber(frmMain->Empresa_Atual)));
    return contagem.trimmed().toInt() <= 0;
}

// Sums from the earliest shift start of the day: with starts at 06:00 and 14:00, an event begun at
// 05:50 is left out and one at 06:10 counts. DateDiff by day counts midnights crossed, not 24-hour
// spans. Without a shift start today the inner Min is null, no event matches and the result is 0.
vx::Decimal TfrmPR_Prod_Acompanhamento::Retornar_Qtde_Produzida_no_Dia(int ID_Recurso)
{
    return vx::strToDecimalDef(Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(Sum(E.Quantidade_Produzida), 0)  From PR_Recurso_Evento E"
                       "  Where E.ID_Recurso = %1"
                       "    and E.Data_Inicio_Evento >= (Select Min(T.Data_Inicio_Evento) From PR_Recurso_Evento T"
                       "      Where T.ID_Recurso = %1 and T.ID_Tipo_Evento = %2 and DateDiff(day, T.Data_Inicio_Evento, GetDate()) <= 0)")
            .arg(vx::sqlNumber(ID_Recurso), QString::number(kPR_Inicio_Turno))));
}

void TfrmPR_Prod_Acompanhamento::btnEventosClick(int ID_Recurso)
{
    tmrControla_Tempo_Atualizacao.stop();
    // The guard restarts the timer on leaving the function, also when opening the window throws.
    // While the call lasts, the timer cannot delete the panel whose button is being handled.
    auto reinicio = qScopeGuard([this] { tmrControla_Tempo_Atualizacao.start(); });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Producao_Processo_Evento"), this, [ID_Recurso](QWidget &w) {
        // Parameters travel as properties set by name. Qt accepts an undeclared name without an
        // error and stores it as a dynamic property, so a misspelling here would not be reported.
        w.setProperty("ID_Ordem_Producao", 0);
        w.setProperty("ID_Ordem_Producao_Proc", 0);
        w.setProperty("ID_Recurso_Atual", ID_Recurso);
        w.setProperty("Eventos_do_Recurso", true);
        w.setProperty("Desabilitar_Edicao", true);
    });
}

void TfrmPR_Prod_Acompanhamento::btnDetalhesClick(int ID_Recurso)
{
    tmrControla_Tempo_Atualizacao.stop();
    auto reinicio = qScopeGuard([this] { tmrControla_Tempo_Atualizacao.start(); });
    // A copy, so a refresh cannot change it while the handler runs. A resource no longer on the
    // board yields a default panel with zero numbers, which the next test turns into the message.
    const TPainel_Recurso p = paineis_.value(ID_Recurso);
    if (p.ID_Ordem_Producao <= 0 || p.ID_Ordem_Producao_Proc <= 0) {
        vx::information(QStringLiteral("Detalhes não disponíveis para esta Máquina"));
        return;
    }
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmItens_e_Destinos_de_Carga_de_Maquina"), this, [&p](QWidget &w) {
        w.setProperty("ID_Ordem_Producao", p.ID_Ordem_Producao);
        w.setProperty("ID_Ordem_Producao_Processo", p.ID_Ordem_Producao_Proc);
        w.setProperty("Lote", p.Lote);
        w.setProperty("Descricao_Lote", p.Descricao_Lote);
    });
}

void registerWindows_UfrmPR_Prod_Acompanhamento()
{
    // The name is the key by which windows are opened, as the two buttons above do with theirs, so
    // it must match what callers use.
    vx::registerWindow<TfrmPR_Prod_Acompanhamento>(QStringLiteral("TfrmPR_Prod_Acompanhamento"));
}
