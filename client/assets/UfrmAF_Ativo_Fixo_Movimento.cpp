/*
 * Lists the movements of one fixed asset and lets the user add a manual entry or exit, delete a
 * movement or change a depreciation value. The opener hands over the asset's id and plate as
 * properties, and the first show reads them, composes the fixed part of the select and fills the
 * grid. Nothing is edited in the dataset itself: each change goes to the server as an XML command,
 * after checks here that stop at the first failure, and the list is then read again. Deleting and
 * altering act on the grid's current row, while the written-off check always concerns the asset
 * the window was opened for.
 */
#include "client/assets/UfrmAF_Ativo_Fixo_Movimento.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

namespace {

namespace Tipo = vx::domain::Tipo_Movimento_Ativo;

} // namespace

// Gives a subquery for use inside an In (...) list, not a result. E pins the given company and G
// runs over the companies with the same ID_Empresa_Grupo, so the given company is itself in the
// list. A company whose group is null yields no rows, since null equals nothing in SQL.
QString Empresas_do_Grupo(int ID_Empresa)
{
    return QStringLiteral("Select G.ID_Empresa  From PG_Empresa G, PG_Empresa E  Where E.ID_Empresa = ") + vx::sqlNumber(ID_Empresa)
           + QStringLiteral("    and G.ID_Empresa_Grupo = E.ID_Empresa_Grupo");
}

TfrmAF_Ativo_Fixo_Movimento::TfrmAF_Ativo_Fixo_Movimento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAF_Ativo_Fixo_Movimento"));
    setWindowTitle(QStringLiteral("Movimentação do Ativo"));
    cdsMovimento.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspAF_Ativo_Fixo_Movimento"));
    dsMovimento.setDataSet(&cdsMovimento);
    using vx::FieldType;
    // The names are the column names and aliases of the select composed in showEvent, so the two
    // change together. The two hidden fields are there for the handlers: the type code decides
    // whether a value may be altered, and the series takes part in the deletion check.
    vx::declareFields(cdsMovimento, {{"Nome_Empresa", "Empresa", FieldType::String},
                                     {"ID_AF_Movimento", "Movimento", FieldType::AutoInc},
                                     {"Identificador", "Placa", FieldType::String},
                                     {"ID_Ativo_Fixo", "Ativo Fixo", FieldType::Integer},
                                     {"Descr_AF_Tipo_Movimento", "Tipo", FieldType::String},
                                     {"Data_do_Movimento", "Data Movimento", FieldType::DateTime},
                                     {"Valor_do_Movimento", "Valor", FieldType::BCD},
                                     {"Recebimento", "Recebimento", FieldType::String, 30},
                                     {"Nota_Fiscal", "Nota Fiscal de Saída", FieldType::String, 30},
                                     {"ID_AF_Tipo_Movimento", "Código do Tipo", FieldType::Integer, 0, vx::Hidden},
                                     {"ID_Serie", "Série", FieldType::Integer, 0, vx::Hidden}});
    cdsMovimento.fieldByName(QStringLiteral("Valor_do_Movimento"))->setDisplayFormat(QStringLiteral("0.00"));

    vx::FormBuilder form(this);
    dbgMovimento = form.add(QStringLiteral("dbgMovimento"), new vx::DBGrid(&dsMovimento), QStringLiteral("Movimentos do Ativo"));
    // Changes reach the server only through the commands below, so the grid must not offer editing
    // of its own.
    dbgMovimento->setReadOnly(true);
    auto filtro = form.row();
    chkTodas_Filiais = filtro.add(QStringLiteral("chkTodas_Filiais"), new QCheckBox(QStringLiteral("Todas as Filiais")));
    // Connected to clicked and not to toggled: setChecked from code does not emit clicked, so the
    // box can be reset without starting another reload.
    QObject::connect(chkTodas_Filiais, &QCheckBox::clicked, this, [this] { vx::guarded([this] { chkTodas_FiliaisClick(); }); });
    filtro.stretch();
    auto manual = form.row();
    edtData_Movimento = manual.field(QStringLiteral("Movimento"), QStringLiteral("edtData_Movimento"), new vx::DBDateEdit);
    calcValor = manual.field(QStringLiteral("Valor"), QStringLiteral("calcValor"), new vx::DBCalcEdit);
    calcValor->setDisplayFormat(QStringLiteral("0.00"));
    cbTipo = manual.field(QStringLiteral("Tipo"), QStringLiteral("cbTipo"), new QComboBox);
    // The positions matter to btnIncluir_MovimentoClick: 0 is the blank choice and counts as no
    // type, 1 is an entry, 2 an exit. Reordering the items would change what is recorded.
    cbTipo->addItems({QString(), QStringLiteral("Entrada"), QStringLiteral("Saída")});
    manual.stretch();
    btnIncluir_Movimento = manual.button(QStringLiteral("btnIncluir_Movimento"), QStringLiteral("&Incluir Movimento"),
                                         [this] { btnIncluir_MovimentoClick(); });
    btnExcluir_Movimento = manual.button(QStringLiteral("btnExcluir_Movimento"), QStringLiteral("Excluir Movimento"),
                                         [this] { btnExcluir_MovimentoClick(); });
    // Push buttons in a QDialog are auto-default, so Enter in the date or value field could
    // otherwise press one of these and include or delete a movement.
    for (QPushButton *b : {btnIncluir_Movimento, btnExcluir_Movimento})
        b->setAutoDefault(false);

    // The value column's pop-up.
    PopupMenu1 = new QMenu(dbgMovimento);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Alterar_Valor_Depreciacao1 = PopupMenu1->addAction(QStringLiteral("Alterar Valor Depreciação"));
    Alterar_Valor_Depreciacao1->setObjectName(QStringLiteral("Alterar_Valor_Depreciacao1"));
    QObject::connect(Alterar_Valor_Depreciacao1, &QAction::triggered, this,
                     [this] { vx::guarded([this] { Alterar_Valor_Depreciacao1Click(); }); });
    // With this policy Qt emits the signal below instead of handling the menu itself. The signal's
    // point is local to the widget and popup expects screen coordinates, hence the mapping.
    dbgMovimento->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(dbgMovimento, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { PopupMenu1->popup(dbgMovimento->mapToGlobal(p)); });
    resize(900, 460);
}

// The properties are read here because the opener can set them only after the constructor has run.
// A show event can come more than once for the same window, so shown_ lets the loading happen on
// the first one only.
void TfrmAF_Ativo_Fixo_Movimento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (std::exchange(shown_, true))
        return;
    vx::guarded([this] {
        vx::takeProperty(this, "ID_Ativo_Fixo", ID_Ativo_Fixo);
        vx::takeProperty(this, "Identificador", Identificador);
        // 1.-3.
        Sentenca_SQL_Padrao = QStringLiteral(
            "Select E.Nome_Fantasia_Empresa as Nome_Empresa, M.ID_AF_Movimento, M.ID_AF_Tipo_Movimento, M.ID_Ativo_Fixo,"
            " M.Data_do_Movimento, M.Valor_do_Movimento, T.Descr_AF_Tipo_Movimento, A.Identificador,"
            " Case When M.ID_Recebimento Is Null Then '' Else Convert(varchar, M.ID_Recebimento) + '/'"
            " + Convert(varchar, IsNull(M.ID_Recebimento_Item, 0)) End as Recebimento, M.ID_Serie,"
            " Case When M.ID_Nota_Fiscal Is Null Then '' Else Convert(varchar, M.ID_Nota_Fiscal) + '/'"
            " + Convert(varchar, IsNull(M.ID_Nota_Fiscal_Item, 0)) End as Nota_Fiscal"
            "  From AF_Ativo_Fixo_Movimento M"
            "  Inner Join AF_Tipo_Movimento T On T.ID_AF_Tipo_Movimento = M.ID_AF_Tipo_Movimento"
            "  Inner Join AF_Ativo_Fixo A On A.ID_Ativo_Fixo = M.ID_Ativo_Fixo"
            "  Inner Join PG_Empresa E On E.ID_Empresa = A.ID_Empresa");
        // Must precede the first load, because Abrir_Movimentos chooses its filter from this box.
        chkTodas_Filiais->setChecked(false);
        Abrir_Movimentos();
        Alterar_Valor_Depreciacao1->setEnabled(
            frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Alterar_Valor_Depreciacao, false));
    });
}

// Rebuilds the filter from the check box and reads everything again. Unchecked, it takes the
// movements of this asset's id; checked, those of every asset with the same plate in the companies
// of the current company's group. The second form can therefore mix rows of several asset ids,
// which is why the delete and alter handlers compare the row's ID_Ativo_Fixo with the window's.
void TfrmAF_Ativo_Fixo_Movimento::Abrir_Movimentos()
{
    sSQL_Aux = chkTodas_Filiais->isChecked()
                   ? QStringLiteral("  Where A.Identificador = ") + vx::sqlText(Identificador) + QStringLiteral("    and A.ID_Empresa In (")
                         + Empresas_do_Grupo(frmMain->Empresa_Atual) + QStringLiteral(")  Order By M.Data_do_Movimento")
                   : QStringLiteral("  Where M.ID_Ativo_Fixo = ") + vx::sqlNumber(ID_Ativo_Fixo)
                         + QStringLiteral("  Order By M.Data_do_Movimento");
    // The dataset is closed before its command text is replaced, and the row that was current is
    // not looked for again after the reopening.
    cdsMovimento.close();
    cdsMovimento.setCommandText(Sentenca_SQL_Padrao + sSQL_Aux);
    cdsMovimento.open();
}

// Asks the database on each call instead of keeping the answer, so a write-off made while the
// window is open is noticed. Any non-blank date text counts as written off. The question is about
// the window's asset, not the current row.
bool TfrmAF_Ativo_Fixo_Movimento::Ativo_Baixado() const
{
    return !Select_Generico_Valor_SCT(QStringLiteral("Select Data_da_Baixa  From AF_Ativo_Fixo  Where ID_Ativo_Fixo = ")
                                      + vx::sqlNumber(ID_Ativo_Fixo))
                .trimmed()
                .isEmpty();
}

void TfrmAF_Ativo_Fixo_Movimento::chkTodas_FiliaisClick()
{
    // The plate is the only link between the records of the different branches, so without one
    // there is nothing to search by. The box goes back to unchecked and the grid keeps its present
    // rows.
    if (chkTodas_Filiais->isChecked() && Identificador.trimmed().isEmpty()) {
        chkTodas_Filiais->setChecked(false);
        vx::information(QStringLiteral("Ativo não possui Identificador (Placa). Impossível consultar outras filiais!!!"));
        return;
    }
    Abrir_Movimentos();
}

// The checks on typed values come first and those that query the server after them, so an
// incomplete form costs no round trip. Only an accepted inclusion closes the window; any refusal
// leaves the typed values in place for correction.
void TfrmAF_Ativo_Fixo_Movimento::btnIncluir_MovimentoClick()
{
    // A movement without a type is refused first: the server records only entries and exits.
    if (cbTipo->currentIndex() <= 0) {
        vx::information(QStringLiteral("Informe o Tipo do Movimento"));
        return;
    }
    const bool saida = cbTipo->currentIndex() == 2;
    // 1.
    if (edtData_Movimento->isEmpty()) {
        vx::information(QStringLiteral("Informe uma data válida"));
        return;
    }
    // 2.
    const vx::Decimal valor = calcValor->value();
    // Zero is refused along with negatives: the direction of a movement comes from its type, never
    // from the sign of the value.
    if (valor <= vx::Decimal()) {
        vx::information(QStringLiteral("Informe um valor válido"));
        return;
    }
    // 3.
    if (saida && valor.round(2) > Calcular_Saldo_Ativo_Fixo(ID_Ativo_Fixo).round(2)) {
        // Reached only for exits, since an entry skips the balance calculation altogether. Both
        // sides are compared at two decimals and an equal amount passes, so an exit may bring the
        // balance to zero: against a balance of 100.00, 100.00 is accepted and 100.01 is refused.
        vx::information(QStringLiteral("Valor do movimento de baixa ultrapassa o valor atual do Bem. Movimento não permitido!!!"));
        return;
    }
    // 4.
    const QString primeiro = Select_Generico_Valor_SCT(
        QStringLiteral("Select Min(Data_do_Movimento)  From AF_Ativo_Fixo_Movimento  Where ID_Ativo_Fixo = ") + vx::sqlNumber(ID_Ativo_Fixo));
    // Compares dates without the time of day. With a first movement on 10 March at 14:30, 10 March
    // is accepted and 9 March refused. An asset with no movements gives a blank minimum and has no
    // lower limit.
    if (!primeiro.trimmed().isEmpty() && vx::strToDateTime(primeiro.trimmed()).date() > edtData_Movimento->date()) {
        vx::information(QStringLiteral("Data do Movimento informada não permitida. Verifique"));
        return;
    }
    // 5.
    if (Ativo_Baixado()) {
        vx::information(QStringLiteral("Impossível incluir movimento para este ativo. Ativo já baixado!!!"));
        return;
    }
    // 6. The server checks again; its refusal is shown and the window stays.
    const Resposta_Comando resposta = Executar_Comando(
        Enviar_Comando_SCT, QStringLiteral("<incluir_movimento_manual_ativo_fixo>") + Elemento_Comando("id_ativo_fixo", ID_Ativo_Fixo)
                                + Elemento_Comando("data_movimento", vx::dateToStr(edtData_Movimento->date()))
                                + Elemento_Comando("valor_movimento", vx::floatToStr(valor))
                                + Elemento_Comando("tipo_movimento", saida ? Tipo::Saida_Manual : Tipo::Entrada_Manual)
                                + QStringLiteral("</incluir_movimento_manual_ativo_fixo>"));
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    Abrir_Movimentos();
    // Closes the dialog with the accepted result, so each opening includes one movement at most.
    // Deleting and altering keep the window open.
    accept();
}

void TfrmAF_Ativo_Fixo_Movimento::btnExcluir_MovimentoClick()
{
    // With no current row there is nothing to read the checks or the id from, so the click is
    // ignored without a message.
    if (!cdsMovimento.active() || cdsMovimento.isEmpty())
        return;
    const auto campo = [this](const char *nome) { return cdsMovimento.fieldByName(QString::fromLatin1(nome)); };
    // 1.
    if (!campo("Recebimento")->asString().trimmed().isEmpty()
        || (campo("ID_Serie")->asInteger() != 0 && !campo("Nota_Fiscal")->asString().trimmed().isEmpty())) {
        // A receipt, or a series together with an invoice, marks a movement that came from a
        // document. The select leaves these texts empty only when the document id is null; a
        // missing item number becomes 0, as in 1520/0, and still counts as a receipt.
        vx::information(QStringLiteral("Apenas Ativos Fixos incluídos manualmente podem ter os seus movimentos excluídos"));
        return;
    }
    // 2.
    if (Ativo_Baixado()) {
        vx::information(QStringLiteral("Impossível excluir movimento para este ativo. Ativo já baixado!!!"));
        return;
    }
    // 3.
    if (campo("ID_Ativo_Fixo")->asInteger() != ID_Ativo_Fixo) {
        // Can happen only with all branches listed, when the current row may belong to another
        // asset with the same plate.
        vx::information(QStringLiteral("Impossível excluir este movimento. Movimento pertence à Ativo já Baixado!!!"));
        return;
    }
    // 4.
    if (!vx::confirm(QStringLiteral("Confirma a Exclusão do Movimento Selecionado?")))
        return;
    // 5.
    const Resposta_Comando resposta = Executar_Comando(
        Enviar_Comando_SCT, QStringLiteral("<excluir_movimento_ativo_fixo>") + Elemento_Comando("id_af_movimento", campo("ID_AF_Movimento")->asInteger())
                                + QStringLiteral("</excluir_movimento_ativo_fixo>"));
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // Runs after a refusal too, so the grid shows what the server now holds and not the state the
    // refused request was based on.
    Abrir_Movimentos();
}

void TfrmAF_Ativo_Fixo_Movimento::Alterar_Valor_Depreciacao1Click()
{
    if (!cdsMovimento.active() || cdsMovimento.isEmpty())
        return;
    const auto campo = [this](const char *nome) { return cdsMovimento.fieldByName(QString::fromLatin1(nome)); };
    // 1.
    if (Ativo_Baixado()) {
        vx::information(QStringLiteral("Impossível incluir movimento para este ativo. Ativo já baixado!!!"));
        return;
    }
    // 2.
    if (campo("ID_Ativo_Fixo")->asInteger() != ID_Ativo_Fixo) {
        vx::information(QStringLiteral("Impossível alterar este valor. Movimento pertence à Ativo já Baixado!!!"));
        return;
    }
    // 3.
    if (campo("ID_AF_Tipo_Movimento")->asInteger() != Tipo::Depreciacao) {
        vx::information(QStringLiteral("Impossível alterar este valor. Movimento não é de Depreciação!!!"));
        return;
    }
    // 4. A month with closing entries is as closed as one not available.
    const QDate data = campo("Data_do_Movimento")->asDateTime().date();
    // The period tested is that of the movement, not today's: a depreciation dated 31 March 2024
    // asks about year 2024, month 3. Both this check and the next must pass before a new value is
    // requested.
    if (!Verificar_Mes_Contabil_Disponivel(data.year(), data.month())) {
        vx::information(QStringLiteral("Não é possível alterar Depreciação, pois o Ano/Mês Contábil não esta disponível"));
        return;
    }
    if (Verificar_Lancamentos_de_Encerramento(data.year(), data.month(), frmMain->Empresa_Atual)) {
        vx::information(QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"));
        return;
    }
    // 5.
    bool alterar = false;
    // Kept as the text the value window supplies and sent on without conversion here.
    QString valor;
    const QString placa = campo("Identificador")->asString().trimmed();
    // The window is reached by its registered name and exchanges data through named properties:
    // the first function hands it the plate, the second collects the outcome. The locals are
    // captured by reference and read right after, so this relies on the call returning only once
    // the second function has had its turn.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmAlterar_Valor_Depreciacao"), this, [&](QWidget &w) { w.setProperty("Identificador", placa); },
        [&](QWidget &w) {
            alterar = w.property("Alteracao_OK").toBool();
            valor = w.property("Novo_Valor").toString();
        });
    // The flag starts false, so unless the window reports a change no command is sent and the list
    // is not reloaded.
    if (!alterar)
        return;
    // 6. The server checks again; its refusal is shown.
    const Resposta_Comando resposta = Executar_Comando(
        Enviar_Comando_SCT, QStringLiteral("<alterar_movimento_depreciacao_ativo_fixo>")
                                + Elemento_Comando("id_af_movimento", campo("ID_AF_Movimento")->asInteger())
                                + Elemento_Comando("novo_valor", valor) + QStringLiteral("</alterar_movimento_depreciacao_ativo_fixo>"));
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    Abrir_Movimentos();
}

// Makes the dialog available under this text, the way the value window is opened above. Code that
// opens it by name must use the same spelling.
void registerWindows_UfrmAF_Ativo_Fixo_Movimento()
{
    vx::registerWindow<TfrmAF_Ativo_Fixo_Movimento>(QStringLiteral("TfrmAF_Ativo_Fixo_Movimento"));
}
