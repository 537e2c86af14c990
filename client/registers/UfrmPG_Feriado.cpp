/*
 * Keeps the holidays of one chosen year and, for the current holiday, the companies it applies to.
 * Choosing a year reopens cdsPG_Feriado, whose afterOpen and afterScroll run Feriado_Atual_Mudou
 * to refresh the company list and the financial tick. Saving takes two routes: the holiday's own
 * fields go through post and applyUpdates, while company ticks, the follow-up to an insertion and
 * the deletion go as an XML command from Enviar_Feriado_Empresa. Most handlers test Editando or
 * Tem_Data first, because they all work on the one current record.
 */
#include "client/registers/UfrmPG_Feriado.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>
#include <QShowEvent>

TfrmPG_Feriado::TfrmPG_Feriado(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Feriado"));
    setWindowTitle(QStringLiteral("Cadastro de Feriados"));
    resize(640, 480);
    // The datasets are only bound here. The years open on the first show and the holidays once a
    // year is chosen.
    cdsCT_Ano.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"));
    cdsPG_Feriado_Empresa.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Feriado_Empresa"));
    cdsPG_Feriado.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Feriado"));
    // The fields are declared by hand because the editing controls below look them up by name
    // before any query has run.
    vx::declareFields(cdsPG_Feriado, {{"Feriado_Data", "Data", vx::FieldType::Date, 0, vx::Required},
                                      {"Feriado_Descricao", "Feriado", vx::FieldType::String, 50},
                                      {"Feriado_Aplicado_no_Financeiro", "", vx::FieldType::FixedString, 1, vx::Hidden}});
    cdsPG_Feriado.addCalculatedField(QStringLiteral("Financeiro"), vx::FieldType::String, 3)->setDisplayLabel(QStringLiteral("Financeiro"));
    // Shows the hidden S/N flag as a readable grid column. "s" and "S" give "Sim"; anything else,
    // an empty flag included, gives "Não".
    cdsPG_Feriado.onCalcFields = [](vx::ClientDataSet &ds) {
        const bool sim = ds.fieldByName(QStringLiteral("Feriado_Aplicado_no_Financeiro"))->asString().toUpper() == QLatin1String("S");
        ds.fieldByName(QStringLiteral("Financeiro"))->setAsString(sim ? QStringLiteral("Sim") : QStringLiteral("Não"));
    };
    cdsPG_Feriado.afterScroll = [this](vx::ClientDataSet &) { Feriado_Atual_Mudou(); };
    cdsPG_Feriado.afterOpen = [this](vx::ClientDataSet &) { Feriado_Atual_Mudou(); };
    dsPG_Feriado.setDataSet(&cdsPG_Feriado);
    // Typing in a control must not start an edit by itself; edits begin in the handlers, which
    // also switch the panels.
    dsPG_Feriado.setAutoEdit(false);

    vx::FormBuilder form(this);
    RxDBLkpCAno = form.field(QStringLiteral("Ano"), QStringLiteral("RxDBLkpCAno"), new vx::DBLookupComboBox);
    RxDBLkpCAno->setListSource(&cdsCT_Ano);
    RxDBLkpCAno->setLookupField(QStringLiteral("Ano"));
    RxDBLkpCAno->setLookupDisplay(QStringLiteral("Ano"));
    RxDBLkpCAno->onChange = [this] { RxDBLkpCAnoChange(); };

    auto grade = form.group(QStringLiteral("pnFeriado_Grid"), QString());
    pnFeriado_Grid = grade.container();
    RxDBGPG_Feriado = grade.add(QStringLiteral("RxDBGPG_Feriado"), new vx::DBGrid(&dsPG_Feriado), QStringLiteral("Feriados"));
    RxDBGPG_Feriado->setReadOnly(true);
    auto botoes = grade.row();
    btnIncluir = botoes.button(QStringLiteral("btnIncluir"), QStringLiteral("Incluir"), [this] { btnIncluirClick(); });
    btnAlterar = botoes.button(QStringLiteral("btnAlterar"), QStringLiteral("Alterar"), [this] { btnAlterarClick(); });
    btnExcluir = botoes.button(QStringLiteral("btnExcluir"), QStringLiteral("Excluir"), [this] { btnExcluirClick(); });
    // A list of one line that serves as a check box, so row 0 is the only row used and its height
    // is cut to that row plus a small margin.
    clbFeriado_Aplicado_no_Financeiro = grade.add(QStringLiteral("clbFeriado_Aplicado_no_Financeiro"), new vx::ParallelListBox(0),
                                                  QStringLiteral("Feriado Aplicado no Financeiro"));
    clbFeriado_Aplicado_no_Financeiro->setCheckable(true);
    clbFeriado_Aplicado_no_Financeiro->addLine(QStringLiteral("Feriado Aplicado no Financeiro"));
    clbFeriado_Aplicado_no_Financeiro->setMaximumHeight(clbFeriado_Aplicado_no_Financeiro->sizeHintForRow(0) + 6);
    // itemChanged also fires when code sets the tick, which is why Feriado_Atual_Mudou blocks this
    // list's signals while it refreshes.
    QObject::connect(clbFeriado_Aplicado_no_Financeiro, &QListWidget::itemChanged, this,
                     [this] { vx::guarded([this] { clbFeriado_Aplicado_no_FinanceiroClickCheck(); }); });

    auto empresas = form.group(QStringLiteral("pnFeriado_Empresa"), QStringLiteral("Empresas"));
    pnFeriado_Empresa = empresas.container();
    clbFeriado_Aplicado_na_Empresa = empresas.add(QStringLiteral("clbFeriado_Aplicado_na_Empresa"), new vx::ParallelListBox(1),
                                                  QStringLiteral("Feriado Aplicado na Empresa"));
    clbFeriado_Aplicado_na_Empresa->setCheckable(true);
    // itemClicked comes from the user's mouse only, so filling the list with setChecked sends no
    // command.
    QObject::connect(clbFeriado_Aplicado_na_Empresa, &QListWidget::itemClicked, this,
                     [this] { vx::guarded([this] { clbFeriado_Aplicado_na_EmpresaClick(); }); });

    auto edicao = form.group(QStringLiteral("pnFeriado"), QString());
    pnFeriado = edicao.container();
    vx::FieldForm campos(edicao, dsPG_Feriado);
    dbdeFeriado_Data = campos.date(cdsPG_Feriado.fieldByName(QStringLiteral("Feriado_Data")));
    dbedtFeriado_Descricao = campos.edit(cdsPG_Feriado.fieldByName(QStringLiteral("Feriado_Descricao")));
    auto confirmar = edicao.row();
    btnConfirmar = confirmar.button(QStringLiteral("btnConfirmar"), QStringLiteral("Confirmar"), [this] { btnConfirmarClick(); });
    btnCancelar = confirmar.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { btnCancelarClick(); });
    pnFeriado->setVisible(false);
    for (QPushButton *b : {btnIncluir, btnAlterar, btnExcluir})
        b->setEnabled(false);
}

void TfrmPG_Feriado::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising. The
    // active test keeps the years from being loaded again when the dialog is reopened.
    if (event->spontaneous() || cdsCT_Ano.active())
        return;
    Reabrir_Tabela(cdsCT_Ano, QStringLiteral("Select Ano  From CT_Ano  Where Disponivel = ") + vx::sqlText(QStringLiteral("S"))
                                  + QStringLiteral(" Order By Ano"));
}

bool TfrmPG_Feriado::Editando() const { return cdsPG_Feriado.isEditing(); }

// True when there is a current holiday with a date. The date is the key the company query and the
// XML command depend on, so handlers that use them ask this first.
bool TfrmPG_Feriado::Tem_Data() const
{
    return cdsPG_Feriado.active() && !cdsPG_Feriado.isEmpty() && !cdsPG_Feriado.fieldByName(QStringLiteral("Feriado_Data"))->isNull();
}

void TfrmPG_Feriado::RxDBLkpCAnoChange()
{
    clbFeriado_Aplicado_na_Empresa->clearLines();
    Carregar_Feriados();
    for (QPushButton *b : {btnIncluir, btnAlterar, btnExcluir})
        b->setEnabled(true);
}

void TfrmPG_Feriado::Carregar_Feriados()
{
    // Called on a change of year and after each save or deletion. Reopening fires afterOpen, so
    // the company list and the financial tick follow without a separate call.
    const vx::Value ano = RxDBLkpCAno->keyValue();
    Reabrir_Tabela(cdsPG_Feriado, QStringLiteral("Select *  From PG_Feriado  Where Year(Feriado_Data) = ")
                                      + vx::sqlText(ano.isNull() ? QString() : QString::number(ano.toInt()))
                                      + QStringLiteral(" Order By Feriado_Data "));
}

void TfrmPG_Feriado::Feriado_Atual_Mudou()
{
    // Appending a record also moves the cursor. Without this test the lists would be reloaded for
    // a holiday that has no date yet.
    if (Editando())
        return;
    if (Tem_Data())
        Carregar_Empresas_do_Feriado();
    else
        clbFeriado_Aplicado_na_Empresa->clearLines();
    // Held until the method ends. Otherwise merely moving to another holiday would fire
    // itemChanged and save the flag back.
    const QSignalBlocker quieto(clbFeriado_Aplicado_no_Financeiro);
    const bool sim = cdsPG_Feriado.active() && !cdsPG_Feriado.isEmpty()
                     && cdsPG_Feriado.fieldByName(QStringLiteral("Feriado_Aplicado_no_Financeiro"))->asString().toUpper() == QLatin1String("S");
    clbFeriado_Aplicado_no_Financeiro->setChecked(0, sim);
}

void TfrmPG_Feriado::Carregar_Empresas_do_Feriado()
{
    const QDate data = cdsPG_Feriado.fieldByName(QStringLiteral("Feriado_Data"))->asDateTime().date();
    // The date belongs in the join condition: a company with no row for this holiday still comes
    // back, as 'N'. In the Where it would drop out. With three companies and one 'S' row for the
    // date, the list has three lines, one of them ticked. Unavailable companies and those with "("
    // in their legal name are left out.
    Reabrir_Tabela(cdsPG_Feriado_Empresa,
                   QStringLiteral("Select E.ID_Empresa, E.Nome_Fantasia_Empresa, "
                                  "IsNull(F.Feriado_Aplicado_na_Empresa, 'N') As Feriado_Aplicado_na_Empresa "
                                  " From PG_Empresa E Left Join PG_Feriado_Empresa F On F.ID_Empresa = E.ID_Empresa "
                                  "and F.Feriado_Data = ")
                       + vx::sqlDate(data)
                       + QStringLiteral(" Where E.Empresa_Disponivel = 'S' and not (E.Razao_Social_Empresa like '%(%')"
                                        " Order By E.Nome_Fantasia_Empresa"));
    clbFeriado_Aplicado_na_Empresa->clearLines();
    for (cdsPG_Feriado_Empresa.first(); !cdsPG_Feriado_Empresa.eof(); cdsPG_Feriado_Empresa.next()) {
        // The company id travels as the hidden value of the line;
        // clbFeriado_Aplicado_na_EmpresaClick reads it back to name the company in the command.
        const int linha = clbFeriado_Aplicado_na_Empresa->addLine(
            cdsPG_Feriado_Empresa.fieldByName(QStringLiteral("Nome_Fantasia_Empresa"))->asString(),
            {cdsPG_Feriado_Empresa.fieldByName(QStringLiteral("ID_Empresa"))->asString()});
        clbFeriado_Aplicado_na_Empresa->setChecked(
            linha, cdsPG_Feriado_Empresa.fieldByName(QStringLiteral("Feriado_Aplicado_na_Empresa"))->asString() == QLatin1String("S"));
    }
}

// The editing panel instead of the year box and the two lists, or back.
void TfrmPG_Feriado::Editar(bool Ativo)
{
    // Locking the year box also keeps cdsPG_Feriado from being reopened in the middle of an edit.
    RxDBLkpCAno->setEnabled(!Ativo);
    pnFeriado_Grid->setEnabled(!Ativo);
    pnFeriado_Empresa->setEnabled(!Ativo);
    pnFeriado->setVisible(Ativo);
}

void TfrmPG_Feriado::btnIncluirClick()
{
    if (Editando())
        return;
    if (RxDBLkpCAno->keyValue().isNull()) {
        vx::information(QStringLiteral("Obrigatório informar o Ano no Filtro"));
        return;
    }
    // The panel must be visible before the focus call at the end, since a hidden control cannot
    // take the focus. The date is enabled again because btnAlterarClick may have left it locked.
    Editar(true);
    dbdeFeriado_Data->setEnabled(true);
    cdsPG_Feriado.append();
    // The flag is not in the editing panel, so a new holiday gets its starting value here.
    cdsPG_Feriado.fieldByName(QStringLiteral("Feriado_Aplicado_no_Financeiro"))->setAsString(QStringLiteral("N"));
    dbdeFeriado_Data->setFocus();
}

void TfrmPG_Feriado::btnAlterarClick()
{
    if (Editando() || !Tem_Data())
        return;
    cdsPG_Feriado.edit();
    Editar(true);
    dbdeFeriado_Data->setEnabled(false); // the date is the key
    dbedtFeriado_Descricao->setFocus();
}

void TfrmPG_Feriado::btnConfirmarClick()
{
    if (!Editando())
        return;
    // Text still sitting in the controls has to reach the fields before the date is checked and
    // the record posted.
    dbdeFeriado_Data->commit();
    dbedtFeriado_Descricao->commit();
    const QDate data = cdsPG_Feriado.fieldByName(QStringLiteral("Feriado_Data"))->asDateTime().date();
    const vx::Value ano = RxDBLkpCAno->keyValue();
    // With 2024 in the filter, 01/01/2025 is refused; saved, it would not appear in the list of
    // the chosen year. The record stays in editing so the date can be corrected.
    if (data.isNull() || ano.isNull() || data.year() != ano.toInt()) {
        vx::information(QStringLiteral("O Ano informado no feriado deve coincidir com o Ano selecionado no Filtro"));
        return;
    }
    // Read before post, which ends the Insert state.
    const bool novo = cdsPG_Feriado.state() == vx::DataSetState::Insert;
    cdsPG_Feriado.post();
    // applyUpdates returns the number of errors, and the 0 means that none is tolerated.
    if (cdsPG_Feriado.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Impossível efetuar alterações"));
        cdsPG_Feriado.edit(); // editing goes on, the typed values kept
        return;
    }
    // Sent without a company, and before the reload, because the command takes its date from the
    // current record.
    if (novo)
        Enviar_Feriado_Empresa(QStringLiteral("-1"));
    Editar(false);
    // The reload moves the cursor, so the saved record is searched for by the date kept in data.
    // If it is not found, the loop ends at eof and the first holiday becomes current.
    Carregar_Feriados();
    // Back on the holiday just saved.
    for (cdsPG_Feriado.first(); !cdsPG_Feriado.eof(); cdsPG_Feriado.next())
        if (cdsPG_Feriado.fieldByName(QStringLiteral("Feriado_Data"))->asDateTime().date() == data)
            break;
    if (cdsPG_Feriado.eof())
        cdsPG_Feriado.first();
}

void TfrmPG_Feriado::btnCancelarClick()
{
    // Two steps are needed: cancel drops the edit in progress, and cancelUpdates drops a change
    // that was posted but refused by an earlier applyUpdates.
    if (cdsPG_Feriado.isEditing())
        cdsPG_Feriado.cancel();
    cdsPG_Feriado.cancelUpdates();
    Editar(false);
    // The refresh was held back during the edit, so it is asked for now that editing is over.
    Feriado_Atual_Mudou();
}

void TfrmPG_Feriado::btnExcluirClick()
{
    if (Editando() || !Tem_Data())
        return;
    if (!vx::confirm(QStringLiteral("Confirma a Exclusão deste registro?")))
        return;
    // The record is not deleted from the local dataset. The command carries the date, and the
    // reload shows what the table then holds.
    Enviar_Feriado_Empresa(QStringLiteral("False"));
    Carregar_Feriados();
    if (cdsPG_Feriado.isEmpty())
        clbFeriado_Aplicado_na_Empresa->clearLines();
}

void TfrmPG_Feriado::clbFeriado_Aplicado_na_EmpresaClick()
{
    const int linha = clbFeriado_Aplicado_na_Empresa->currentRow();
    if (Editando() || linha < 0 || !Tem_Data())
        return;
    // Sends the state the line has after the click: ticking the company with id 3 sends inserir
    // "-1" and id_empresa "3", unticking it sends "0". A click on the name that leaves the tick
    // alone sends the same state again.
    Enviar_Feriado_Empresa(clbFeriado_Aplicado_na_Empresa->isChecked(linha) ? QStringLiteral("-1") : QStringLiteral("0"),
                           clbFeriado_Aplicado_na_Empresa->hidden(linha));
}

void TfrmPG_Feriado::clbFeriado_Aplicado_no_FinanceiroClickCheck()
{
    if (Editando() || !Tem_Data())
        return;
    const bool sim = clbFeriado_Aplicado_no_Financeiro->isChecked(0);
    // Saved at once, without the editing panel. If the update is refused, the change is undone
    // locally and Feriado_Atual_Mudou puts the tick back to the stored value.
    cdsPG_Feriado.edit();
    cdsPG_Feriado.fieldByName(QStringLiteral("Feriado_Aplicado_no_Financeiro"))->setAsString(sim ? QStringLiteral("S") : QStringLiteral("N"));
    cdsPG_Feriado.post();
    if (cdsPG_Feriado.applyUpdates(0) > 0) {
        cdsPG_Feriado.cancelUpdates();
        vx::information(QStringLiteral("Impossível efetuar alterações"));
        Feriado_Atual_Mudou();
    }
}

// "update_pg_feriado_empresa" for the current holiday (the reply is not read).
void TfrmPG_Feriado::Enviar_Feriado_Empresa(const QString &Inserir, const QString &Empresa)
{
    // Inserir arrives as "-1", "0" or "False". Without a company the id_empresa element is left
    // out altogether, as happens after an insertion and on a deletion. Callers must have a current
    // holiday, since its date is read here.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_pg_feriado_empresa"));
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), Inserir);
    Adicionar_Elemento_XML(comando, QStringLiteral("feriado_data"),
                           vx::xmlDate(cdsPG_Feriado.fieldByName(QStringLiteral("Feriado_Data"))->asDateTime().date()));
    if (!Empresa.isEmpty())
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), Empresa);
    Enviar_Comando_Geral(Texto_Comando_XML(comando));
}

void registerWindows_UfrmPG_Feriado()
{
    vx::registerWindow<TfrmPG_Feriado>(QStringLiteral("TfrmPG_Feriado"));
}
