/*
 * Keeps the register of visits on top of TfrmPadraoCadastro, which does the general work of
 * including, changing, recording and filtering. The overrides call the base and add what is
 * particular to visits: the checks on vehicle and invoice, the focus and the state of
 * btnFinalizar. The list opens on visits without an exit and returns to them when a filter gives
 * no criterion. Finalizing goes outside the normal edit: it writes the exit time, sends it at once
 * and reopens the list.
 */
#include "client/gate/UfrmPT_Visita.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/WindowFit.h"

#include <QPushButton>
#include <QRegularExpressionValidator>

#include <utility>

TfrmPT_Visita::TfrmPT_Visita(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPT_Visita"));
    setWindowTitle(QStringLiteral("Cadastro de Visitas"));
    auto form = Formulario(cdsPT_Visita);
    form.edit({"ID_Visita", "Nº da Visita", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    // Required but hidden, so the user cannot fill it; onNewRecord does.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"Numero_Cracha", "Nº do Crachá", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Nome_Completo", "Nome Completo", vx::FieldType::String, 60, vx::Required});
    form.edit({"Documento", "Documento (RG, CPF, etc.)", vx::FieldType::String, 30, vx::Required});
    form.edit({"Razao_Social_Empresa", "Razão Social da Empresa", vx::FieldType::String, 60, vx::Required});
    form.edit({"Visitado", "Funcionário Visitado", vx::FieldType::String, 50, vx::Required});
    auto veiculo = form.group(QStringLiteral("gbVeiculo"), QStringLiteral("Veículo"));
    dbedtVeiculo = veiculo.edit({"Veiculo", "Modelo do Veículo", vx::FieldType::String, 50});
    dbedtCor_Veiculo = veiculo.edit({"Cor_Veiculo", "Cor do Veículo", vx::FieldType::String, 20});
    dbedtPlaca_Veiculo = veiculo.edit({"Placa_Veiculo", "Placa do Veículo", vx::FieldType::FixedString, 7});
    dbedtPlaca_Veiculo->setCharCase(vx::CharCase::Upper);
    // The validator has to admit a plate still being typed, so it also accepts short ones: "ABC12"
    // passes here and is refused in btnconfirmarClick for having fewer than 7 characters. With all
    // 7, the pattern leaves only three letters and four digits, as in "ABC1234". The edit owns the
    // validator and deletes it.
    dbedtPlaca_Veiculo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,3}[0-9]{0,4}")), dbedtPlaca_Veiculo));
    auto nota = form.group(QStringLiteral("gbNota_Fiscal"), QStringLiteral("Nota Fiscal"));
    auto linhaNota = nota.row();
    linhaNota.edit({"Serie_Nota_Fiscal", "Série", vx::FieldType::String, 5})->setMaximumWidth(80);
    dbedtNota_Fiscal = linhaNota.edit({"Nota_Fiscal", "Nota", vx::FieldType::Integer});
    dbedtNota_Fiscal->setMaximumWidth(120);
    linhaNota.stretch();
    auto horarios = form.group(QStringLiteral("gbHorarios"), QStringLiteral("Horários"));
    // The times; the buttons beside arrival and entry (and F4 in their edits) take the current time.
    auto linhaHoras = horarios.row();
    dbdeData_Chegada = linhaHoras.date({"Data_Chegada", "Chegada", vx::FieldType::DateTime});
    btnData_Chegada_Atual = linhaHoras.layout().button(QStringLiteral("btnData_Chegada_Atual"), QStringLiteral("F4"),
                                                       [this] { Data_Hora_Atual("Data_Chegada"); });
    btnData_Chegada_Atual->setToolTip(QStringLiteral("Retornar Data e Hora Atuais (F4)"));
    dbdeData_Entrada = linhaHoras.date({"Data_Entrada", "Entrada", vx::FieldType::DateTime, 0, vx::Required});
    btnData_Entrada_Atual = linhaHoras.layout().button(QStringLiteral("btnData_Entrada_Atual"), QStringLiteral("F4"),
                                                       [this] { Data_Hora_Atual("Data_Entrada"); });
    btnData_Entrada_Atual->setToolTip(QStringLiteral("Retornar Data e Hora Atuais (F4)"));
    // The exit is written by "Finalizar" only.
    linhaHoras.date({"Data_Saida", "Saída", vx::FieldType::DateTime})->setEnabled(false);
    linhaHoras.stretch();
    auto botoes = form.row();
    btnFinalizar = botoes.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    vx::setHint(btnFinalizar, QStringLiteral("Finalizar Visita"));
    botoes.stretch();
    form.stretch();

    // The time is read once, so arrival and entry start out exactly equal; the user can change
    // either.
    cdsPT_Visita.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        const QDateTime agora = vx::now();
        ds.fieldByName(QStringLiteral("Data_Entrada"))->setAsDateTime(agora);
        ds.fieldByName(QStringLiteral("Data_Chegada"))->setAsDateTime(agora);
    };
    // Both events lead to the same method, so btnFinalizar follows a move to another visit as well
    // as a reopened list.
    cdsPT_Visita.afterScroll = [this](vx::ClientDataSet &) { cdsPT_VisitaAfterScroll(); };
    cdsPT_Visita.afterOpen = [this](vx::ClientDataSet &) { cdsPT_VisitaAfterScroll(); };
    // Comes last because opening already needs the fields and handlers set above.
    Abrir_Cadastro(QStringLiteral("SPT"), QStringLiteral("dspPT_Visita"), Sentenca_Sem_Saida());
}

// A visit counts as still inside when its exit is null or empty, the same test
// cdsPT_VisitaAfterScroll makes on the field.
QString TfrmPT_Visita::Sentenca_Sem_Saida() const
{
    return QStringLiteral("Select * From PT_Visita Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
           + QStringLiteral(" and (Data_Saida Is Null or Data_Saida = '') Order By ID_Visita");
}

void TfrmPT_Visita::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    cdsPT_VisitaAfterScroll();
    vx::moveNearTop(this, 5);
}

// F4 counts only without modifiers, the keypad flag aside, so Alt+F4 goes on to the base. The
// focus may be on a control inside the date edit, hence isAncestorOf. When one of the two edits
// has the focus the key is accepted and the base does not see it, even if the visit is not being
// edited.
void TfrmPT_Visita::FormKeyDown(QKeyEvent &Key)
{
    if (Key.key() == Qt::Key_F4 && (Key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        QWidget *foco = focusWidget();
        for (auto [edit, campo] : {std::pair{dbdeData_Chegada, "Data_Chegada"}, std::pair{dbdeData_Entrada, "Data_Entrada"}})
            if (foco && (foco == edit || edit->isAncestorOf(foco))) {
                Key.accept();
                Data_Hora_Atual(campo);
                return;
            }
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

void TfrmPT_Visita::Data_Hora_Atual(const char *Campo)
{
    const vx::DataSetState estado = cdsPT_Visita.state();
    if (estado != vx::DataSetState::Edit && estado != vx::DataSetState::Insert)
        return;
    cdsPT_Visita.fieldByName(QString::fromLatin1(Campo))->setAsDateTime(vx::now());
}

// The base starts from Sentenca_SQL_Padrao, which here covers all the company's visits, so a
// filter also finds visitors who have left. If Sentenca_SQL_Atual comes back equal to it, no
// criterion was added. The comparison is of plain text, so both must be built the same way.
void TfrmPT_Visita::btnFiltrarClick()
{
    Sentenca_SQL_Padrao = QStringLiteral("Select * From PT_Visita Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    TfrmPadraoCadastro::btnFiltrarClick();
    if (Sentenca_SQL_Atual == Sentenca_SQL_Padrao) {
        // Nothing was filtered: back to the visitors still inside.
        Sentenca_SQL_Atual = Sentenca_Sem_Saida();
        Reabrir_Tabela(cdsPT_Visita, Sentenca_SQL_Atual);
    }
    cdsPT_VisitaAfterScroll();
}

void TfrmPT_Visita::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    dbdeData_Chegada->setFocus();
    // A visit being typed cannot be finalized until it is recorded or cancelled.
    btnFinalizar->setEnabled(false);
}

void TfrmPT_Visita::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // The base may not have entered edit mode; focus and button then stay as they are.
    if (!Editando())
        return;
    dbdeData_Chegada->setFocus();
    btnFinalizar->setEnabled(false);
}

void TfrmPT_Visita::btnconfirmarClick()
{
    // The checks below read the fields and not the edits, so this step comes first, and its
    // failure stops the recording.
    if (!Gravar_Controle_Atual())
        return;
    // Trimmed, so that a value made only of blanks counts as not given.
    const auto texto = [this](const char *campo) { return cdsPT_Visita.fieldByName(QString::fromLatin1(campo))->asString().trimmed(); };
    const QString placa = texto("Placa_Veiculo"), modelo = texto("Veiculo"), cor = texto("Cor_Veiculo");
    if (!placa.isEmpty() && placa.size() < 7) {
        vx::information(QStringLiteral("A placa informada é inválida. Favor fornecer novamente."));
        dbedtPlaca_Veiculo->setFocus();
        return;
    }
    // The vehicle is all or nothing: 0 or 3 values pass, 1 or 2 do not. With plate and model but
    // no colour the count is 2, and the focus goes to the colour. With the plate alone it goes to
    // the model, and without a plate to the plate.
    const int informados = int(!placa.isEmpty()) + int(!modelo.isEmpty()) + int(!cor.isEmpty());
    if (informados != 0 && informados != 3) {
        vx::information(QStringLiteral("É necessário fornecer todas as informações do veículo."));
        if (placa.isEmpty())
            dbedtPlaca_Veiculo->setFocus();
        else if (!modelo.isEmpty())
            dbedtCor_Veiculo->setFocus();
        else
            dbedtVeiculo->setFocus();
        return;
    }
    // A series needs its number, while a number without a series is accepted.
    if (!texto("Serie_Nota_Fiscal").isEmpty() && cdsPT_Visita.fieldByName(QStringLiteral("Nota_Fiscal"))->isNull()) {
        vx::information(QStringLiteral("É necessário fornecer todas as informações da Nota Fiscal."));
        dbedtNota_Fiscal->setFocus();
        return;
    }
    // Read before the base records, since recording takes the dataset out of the insert state.
    const bool novo = cdsPT_Visita.state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    // When recording fails the list is not reopened, which would lose what was typed.
    if (!Atualizacao_OK)
        return;
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Visita"), novo);
    btnFinalizar->setEnabled(true);
}

void TfrmPT_Visita::btnExcluirClick()
{
    TfrmPadraoCadastro::btnExcluirClick();
    if (cdsPT_Visita.isEmpty())
        btnFinalizar->setEnabled(false);
}

void TfrmPT_Visita::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    btnFinalizar->setEnabled(cdsPT_Visita.active() && !cdsPT_Visita.isEmpty());
}

// Writes the exit of the current visit directly, without the confirm button. Nothing happens
// during an edit, so half-typed values are not sent along with the exit.
void TfrmPT_Visita::btnFinalizarClick()
{
    if (Editando() || !cdsPT_Visita.active() || cdsPT_Visita.isEmpty())
        return;
    if (!vx::confirm(QStringLiteral("Confirma o fim da visita?")))
        return;
    cdsPT_Visita.edit();
    cdsPT_Visita.fieldByName(QStringLiteral("Data_Saida"))->setAsDateTime(vx::now());
    cdsPT_Visita.post();
    // The result is the number of errors. On failure the pending exit is discarded, so it cannot
    // go out with a later update; the list is reopened in either case.
    if (cdsPT_Visita.applyUpdates(0) > 0) {
        cdsPT_Visita.cancelUpdates();
        vx::information(QStringLiteral("Ocorreu um erro ao tentar finalizar a visita."));
    }
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Visita"), false);
    cdsPT_VisitaAfterScroll();
}

// Lets btnFinalizar work only on an existing visit that has no exit and is not being edited. The
// order matters: the field is read only after the dataset is known to be open and not empty.
void TfrmPT_Visita::cdsPT_VisitaAfterScroll()
{
    if (btnFinalizar == nullptr)
        return;
    btnFinalizar->setEnabled(cdsPT_Visita.active() && !cdsPT_Visita.isEmpty() && !Editando()
                             && cdsPT_Visita.fieldByName(QStringLiteral("Data_Saida"))->asString().trimmed().isEmpty());
}

void registerWindows_UfrmPT_Visita()
{
    vx::registerWindow<TfrmPT_Visita>(QStringLiteral("TfrmPT_Visita"));
}
