/*
 * Runs a dialog that splits the table of CFOP prefixes into two lists for one entry/exit type:
 * those linked to it, read from the server, and the rest, worked out in memory. FormShow takes the
 * type, builds the query and loads the linked rows; the remaining list is then derived from them,
 * so it has to be rebuilt after each add or remove. Changes go to the server through one shared
 * routine that reads the list again when a row is refused. Navegar switches the controls between
 * browsing and editing a tax situation, and that edit stays local until it is confirmed.
 */
#include "client/registers/UfrmPG_Entrada_Saida_Prefixo_CFOP.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

// Builds the data sets first, then the widgets bound to them, and only then opens the two lookup
// tables. The linked rows are not loaded here, because their query needs the type, which is known
// only when FormShow runs.
TfrmPG_Entrada_Saida_Prefixo_CFOP::TfrmPG_Entrada_Saida_Prefixo_CFOP(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Entrada_Saida_Prefixo_CFOP"));
    setWindowTitle(QStringLiteral("Seleção de Prefixos Válidos de CFOP"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowStaysOnTopHint);
    resize(760, 420);

    vx::declareFields(cdsPG_Entrada_Saida_Prefixo_CFOP, {{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden},
                                                         {"ID_Entrada_Saida", "Tipo", vx::FieldType::Integer, 0, vx::Hidden},
                                                         {"ID_Prefixo_CFOP", "Código", vx::FieldType::Integer}});
    // The description is not a column of the linked table; onCalcFields fills it from the prefix
    // table, so a row holding prefix 12 shows the description stored under code 12 there.
    cdsPG_Entrada_Saida_Prefixo_CFOP.addCalculatedField(QStringLiteral("Descricao_Prefixo_CFOP"), vx::FieldType::String, 60)
        ->setDisplayLabel(QStringLiteral("Descrição"));
    vx::declareField(cdsPG_Entrada_Saida_Prefixo_CFOP, {"ID_Situacao_Tributaria", "Situação Tributária", vx::FieldType::Integer});
    cdsPG_Entrada_Saida_Prefixo_CFOP.onCalcFields = [this](vx::ClientDataSet &ds) {
        // The lookup needs the prefix table open; while it is closed the description is set to an
        // empty value instead.
        const vx::Value descricao = cdsPG_Prefixo_CFOP.active() ? cdsPG_Prefixo_CFOP.lookup(QStringLiteral("ID_Prefixo_CFOP"),
                                                                                               ds.fieldByName(QStringLiteral("ID_Prefixo_CFOP"))->value(),
                                                                                               QStringLiteral("Descricao_Prefixo_CFOP"))
                                                                : vx::Value();
        ds.fieldByName(QStringLiteral("Descricao_Prefixo_CFOP"))->setValue(descricao);
    };
    // Fills the two key columns the user never sees. ID_Entrada_Saida is read through this when a
    // row is added, not when the handler is set, so it is the type of the latest FormShow.
    cdsPG_Entrada_Saida_Prefixo_CFOP.onNewRecord = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        ds.fieldByName(QStringLiteral("ID_Entrada_Saida"))->setAsInteger(ID_Entrada_Saida);
    };
    vx::declareFields(memPrefixo_CFOP, {{"ID_Prefixo_CFOP", "Código", vx::FieldType::Integer},
                                        {"Descricao_Prefixo_CFOP", "Descrição", vx::FieldType::String, 60}});
    // The index keeps the available list in code order whatever order the rows are appended in.
    memPrefixo_CFOP.setIndexFieldNames(QStringLiteral("ID_Prefixo_CFOP"));
    dsPG_Entrada_Saida_Prefixo_CFOP.setDataSet(&cdsPG_Entrada_Saida_Prefixo_CFOP);
    dsmemPrefixo_CFOP.setDataSet(&memPrefixo_CFOP);
    dsmemPrefixo_CFOP.setAutoEdit(false);
    // With automatic editing off, a linked row is not put into edit by its controls;
    // btnAlterarClick does it explicitly and changes the button states with it.
    dsPG_Entrada_Saida_Prefixo_CFOP.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto barra = form.toolBar(QStringLiteral("Too_padrao"));
    btnAlterar = barra.button(QStringLiteral("btnAlterar"), QStringLiteral("alterar"), QStringLiteral("Alterar"),
                              [this] { btnAlterarClick(); });
    btnConfirmar = barra.button(QStringLiteral("btnConfirmar"), QStringLiteral("confirmar"), QStringLiteral("Confirmar"),
                                [this] { btnConfirmarClick(); });
    btnCancelar = barra.button(QStringLiteral("btnCancelar"), QStringLiteral("cancelar"), QStringLiteral("Cancelar"),
                               [this] { btnCancelarClick(); });
    barra.separator();
    // The navigation lambdas capture this reference, which names a member and not a local object,
    // so they stay valid after the constructor returns, for as long as the dialog lives.
    vx::ClientDataSet &selecionados = cdsPG_Entrada_Saida_Prefixo_CFOP;
    barra.button(QStringLiteral("btnPrimeiro"), QStringLiteral("primeiro"), QStringLiteral("Primeiro"), [&selecionados] { selecionados.first(); });
    barra.button(QStringLiteral("btnAnterior"), QStringLiteral("anterior"), QStringLiteral("Anterior"), [&selecionados] { selecionados.prior(); });
    barra.button(QStringLiteral("btnProximo"), QStringLiteral("proximo"), QStringLiteral("Próximo"), [&selecionados] { selecionados.next(); });
    barra.button(QStringLiteral("btnUltimo"), QStringLiteral("ultimo"), QStringLiteral("Último"), [&selecionados] { selecionados.last(); });

    lbl_Entrada_Saida_Atual = form.label(QStringLiteral("lbl_Entrada_Saida_Atual"), QString());
    QFont negrito = lbl_Entrada_Saida_Atual->font();
    negrito.setBold(true);
    lbl_Entrada_Saida_Atual->setFont(negrito);
    auto listas = form.row();
    auto disponiveis = listas.group(QStringLiteral("grpPrefixos_Disponiveis"), QStringLiteral("Prefixos de CFOP Disponíveis"));
    grdPrefixos_Disponiveis = disponiveis.add(QStringLiteral("grdPrefixos_Disponiveis"), new vx::DBGrid(&dsmemPrefixo_CFOP),
                                              QStringLiteral("Prefixos de CFOP Disponíveis"));
    auto botoes = listas.group(QStringLiteral("pnlBotoes"), QString());
    botoes.stretch();
    btnAdicionar = botoes.button(QStringLiteral("btnAdicionar"), QStringLiteral("Adicionar"), [this] { btnAdicionarClick(); });
    btnRemover = botoes.button(QStringLiteral("btnRemover"), QStringLiteral("Remover"), [this] { btnRemoverClick(); });
    botoes.stretch();
    auto selecionadosGrupo = listas.group(QStringLiteral("grpPrefixos_Selecionados"), QStringLiteral("Prefixos de CFOP Selecionados"));
    grdPrefixos_Selecionados = selecionadosGrupo.add(QStringLiteral("grdPrefixos_Selecionados"),
                                                     new vx::DBGrid(&dsPG_Entrada_Saida_Prefixo_CFOP),
                                                     QStringLiteral("Prefixos de CFOP Selecionados"));
    grdPrefixos_Disponiveis->setReadOnly(true);
    grdPrefixos_Selecionados->setReadOnly(true);
    auto situacao = form.row();
    lblNova_Situacao_Tributaria = situacao.label(QStringLiteral("lblNova_Situacao_Tributaria"), QStringLiteral("Nova Situação Tributária:"));
    dblkpID_Situacao_Tributaria =
        situacao.add(QStringLiteral("dblkpID_Situacao_Tributaria"),
                     new vx::DBLookupComboBox(&dsPG_Entrada_Saida_Prefixo_CFOP, QStringLiteral("ID_Situacao_Tributaria")),
                     QStringLiteral("Nova Situação Tributária:"));
    dblkpID_Situacao_Tributaria->setListSource(&cdsPG_Situacao_Tributaria);
    dblkpID_Situacao_Tributaria->setLookupField(QStringLiteral("ID_Situacao_Tributaria"));
    dblkpID_Situacao_Tributaria->setLookupDisplay(QStringLiteral("Descricao_Situacao_Tributaria"));
    // The tooltip repeats the chosen description, so a text wider than the box can still be read.
    dblkpID_Situacao_Tributaria->onChange = [this] { dblkpID_Situacao_Tributaria->setToolTip(dblkpID_Situacao_Tributaria->displayValue()); };

    // Only the connection and provider are set here; FormShow opens the set with the filter for
    // the company and type.
    cdsPG_Entrada_Saida_Prefixo_CFOP.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida_Prefixo_CFOP"));
    Abrir_Tabela(cdsPG_Prefixo_CFOP, QStringLiteral("Geral"), QStringLiteral("dspPG_Prefixo_CFOP"),
                 QStringLiteral("Select * from PG_Prefixo_CFOP"));
    Abrir_Tabela(cdsPG_Situacao_Tributaria, QStringLiteral("Geral"), QStringLiteral("dspPG_Situacao_Tributaria"),
                 QStringLiteral("Select * from PG_Situacao_Tributaria"));
    memPrefixo_CFOP.createDataSet();
    // Needs the buttons, label, combo and grid created above, since it sets the state of each of
    // them.
    Navegar(true);
}

TfrmPG_Entrada_Saida_Prefixo_CFOP::~TfrmPG_Entrada_Saida_Prefixo_CFOP()
{
    // Child widgets are deleted by the QWidget base destructor, after this class's data sets and
    // data sources are gone. The handler and the links are therefore cut here, while both ends
    // still exist.
    cdsPG_Entrada_Saida_Prefixo_CFOP.onCalcFields = nullptr;
    dsPG_Entrada_Saida_Prefixo_CFOP.setDataSet(nullptr);
    dsmemPrefixo_CFOP.setDataSet(nullptr);
}

void TfrmPG_Entrada_Saida_Prefixo_CFOP::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. Running FormShow then would reload the list and drop an edit in progress.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmPG_Entrada_Saida_Prefixo_CFOP::FormShow()
{
    // The properties must be taken before the query is built from ID_Entrada_Saida. With company 2
    // and type 15, the list holds only rows whose ID_Empresa is 2 and ID_Entrada_Saida is 15.
    vx::takeProperty(this, "ID_Entrada_Saida", ID_Entrada_Saida);
    vx::takeProperty(this, "Descricao_Entrada_Saida", Descricao_Entrada_Saida);
    Sentenca_SQL_Padrao = QStringLiteral("Select * from PG_Entrada_Saida_Prefixo_CFOP Where ID_Empresa = ") +
                          vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("  and ID_Entrada_Saida = ") +
                          vx::sqlNumber(ID_Entrada_Saida);
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsPG_Entrada_Saida_Prefixo_CFOP, Sentenca_SQL_Atual);
    // Has to follow the reopening above, because it leaves out the prefixes found in the linked
    // list.
    Montar_Prefixos_Disponiveis();
    lbl_Entrada_Saida_Atual->setText(Descricao_Entrada_Saida);
    Navegar(true);
}

// Accepting and rejecting both end here, so the in-memory list is closed either way;
// Montar_Prefixos_Disponiveis creates it again at the next show.
void TfrmPG_Entrada_Saida_Prefixo_CFOP::done(int result)
{
    memPrefixo_CFOP.close();
    QDialog::done(result);
}

// The prefixes the type does not have yet, in code order.
void TfrmPG_Entrada_Saida_Prefixo_CFOP::Montar_Prefixos_Disponiveis()
{
    if (!memPrefixo_CFOP.active())
        memPrefixo_CFOP.createDataSet();
    memPrefixo_CFOP.emptyDataSet();
    const vx::ClientDataSet &selecionados = cdsPG_Entrada_Saida_Prefixo_CFOP;
    // Compares each prefix with the linked rows by row number, without stepping through either
    // list. With prefixes 1, 2 and 3 in the table and 2 linked, rows 1 and 3 are appended; with
    // nothing linked, all three are.
    for (int i = 0; i < cdsPG_Prefixo_CFOP.recordCount(); ++i) {
        const vx::Value id = cdsPG_Prefixo_CFOP.valueAt(i, cdsPG_Prefixo_CFOP.fieldByName(QStringLiteral("ID_Prefixo_CFOP")));
        bool selecionado = false;
        // Stops at the first match, as one linked row is enough to leave the prefix out.
        for (int j = 0; j < selecionados.recordCount() && !selecionado; ++j)
            selecionado = selecionados.valueAt(j, selecionados.fieldByName(QStringLiteral("ID_Prefixo_CFOP"))).toInt() == id.toInt();
        if (!selecionado)
            memPrefixo_CFOP.appendRecord(
                {id, cdsPG_Prefixo_CFOP.valueAt(i, cdsPG_Prefixo_CFOP.fieldByName(QStringLiteral("Descricao_Prefixo_CFOP")))});
    }
    // Puts the cursor on the lowest code, which is the one "Adicionar" takes if the user picks no
    // other.
    memPrefixo_CFOP.first();
}

void TfrmPG_Entrada_Saida_Prefixo_CFOP::Aplicar_Selecionados()
{
    // Zero means no error is tolerated, and the result is the number of refused rows. On 1 or more
    // the list is read again, which discards the pending change; on 0 it is left as it is.
    if (cdsPG_Entrada_Saida_Prefixo_CFOP.applyUpdates(0) > 0)
        Reabrir_Tabela(cdsPG_Entrada_Saida_Prefixo_CFOP, Sentenca_SQL_Atual);
}

void TfrmPG_Entrada_Saida_Prefixo_CFOP::btnAdicionarClick()
{
    if (!memPrefixo_CFOP.active() || memPrefixo_CFOP.isEmpty())
        return;
    vx::ClientDataSet &selecionados = cdsPG_Entrada_Saida_Prefixo_CFOP;
    const vx::Value prefixo = memPrefixo_CFOP.fieldByName(QStringLiteral("ID_Prefixo_CFOP"))->value();
    // Appending fires onNewRecord, which sets company and type, so only the prefix is filled here.
    // The tax situation stays unset until it is chosen through "Alterar".
    selecionados.append();
    selecionados.fieldByName(QStringLiteral("ID_Prefixo_CFOP"))->setValue(prefixo);
    selecionados.post();
    Aplicar_Selecionados();
    // Aplicar_Selecionados reopens the list only after a refusal, so it is reopened here to show
    // the stored rows after a success as well.
    Reabrir_Tabela(selecionados, Sentenca_SQL_Atual);
    selecionados.last();
    // Works from the rows just read: an accepted prefix leaves the available list, a refused one
    // remains in it.
    Montar_Prefixos_Disponiveis();
}

void TfrmPG_Entrada_Saida_Prefixo_CFOP::btnRemoverClick()
{
    vx::ClientDataSet &selecionados = cdsPG_Entrada_Saida_Prefixo_CFOP;
    if (!selecionados.active() || selecionados.isEmpty())
        return;
    if (!vx::confirm(QStringLiteral("Deseja realmente eliminar o prefixo %1 ?")
                         .arg(selecionados.fieldByName(QStringLiteral("ID_Prefixo_CFOP"))->asString())))
        return;
    // The deletion is local until the next call sends it. If the server refuses, the row is read
    // back first, so the rebuild does not offer that prefix as available.
    selecionados.deleteRecord();
    Aplicar_Selecionados();
    Montar_Prefixos_Disponiveis();
}

void TfrmPG_Entrada_Saida_Prefixo_CFOP::btnAlterarClick()
{
    if (!cdsPG_Entrada_Saida_Prefixo_CFOP.active() || cdsPG_Entrada_Saida_Prefixo_CFOP.isEmpty())
        return;
    // The row enters edit before Navegar shows the combo, so a choice made there goes into this
    // row.
    cdsPG_Entrada_Saida_Prefixo_CFOP.edit();
    Navegar(false);
    // onChange has not run for this row yet, so the tooltip is set by hand to its present value.
    dblkpID_Situacao_Tributaria->setToolTip(dblkpID_Situacao_Tributaria->displayValue());
}

void TfrmPG_Entrada_Saida_Prefixo_CFOP::btnConfirmarClick()
{
    // Posting moves the edit into the local set; Aplicar_Selecionados then sends it to the server.
    if (cdsPG_Entrada_Saida_Prefixo_CFOP.isEditing())
        cdsPG_Entrada_Saida_Prefixo_CFOP.post();
    Aplicar_Selecionados();
    Navegar(true);
}

void TfrmPG_Entrada_Saida_Prefixo_CFOP::btnCancelarClick()
{
    // Drops only the local edit; nothing had been sent, so the list needs no reopening.
    cdsPG_Entrada_Saida_Prefixo_CFOP.cancel();
    Navegar(true);
}

// While a tax situation is being changed only "Confirmar" and "Cancelar" act: the row being
// changed stays the current one until it is saved or dropped.
void TfrmPG_Entrada_Saida_Prefixo_CFOP::Navegar(bool Yesno)
{
    lblNova_Situacao_Tributaria->setVisible(!Yesno);
    dblkpID_Situacao_Tributaria->setVisible(!Yesno);
    btnAlterar->setEnabled(Yesno);
    btnConfirmar->setEnabled(!Yesno);
    btnCancelar->setEnabled(!Yesno);
    // The grid of linked prefixes is locked too, because selecting another row in it would move
    // away from the one being edited.
    for (QWidget *w : {static_cast<QWidget *>(btnAdicionar), static_cast<QWidget *>(btnRemover),
                       static_cast<QWidget *>(grdPrefixos_Selecionados)})
        w->setEnabled(Yesno);
    // The navigation buttons have no member pointers and are found by object name, so these
    // strings must match the names given in the constructor. A name that is not found is skipped.
    for (const char *nome : {"btnPrimeiro", "btnAnterior", "btnProximo", "btnUltimo"})
        if (auto *b = findChild<QToolButton *>(QString::fromLatin1(nome)))
            b->setEnabled(Yesno);
}

void registerWindows_UfrmPG_Entrada_Saida_Prefixo_CFOP()
{
    // An opener that goes by this name can pass the type and its heading as properties, which
    // FormShow takes.
    vx::registerWindow<TfrmPG_Entrada_Saida_Prefixo_CFOP>(QStringLiteral("TfrmPG_Entrada_Saida_Prefixo_CFOP"));
}
