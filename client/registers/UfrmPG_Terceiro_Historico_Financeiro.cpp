/*
 * Edits the dated debt entries of one CNPJ root between a read-only customer header and a footer
 * naming who last saved the entry and when. FormShow chooses the select and keeps it in
 * Sentenca_SQL_Atual, from which a confirmed change reloads. Every scroll of the dataset refreshes
 * header and footer. Confirming checks the entry, stamps user and time, lets the base class save
 * and then reads the rows again.
 */
#include "client/registers/UfrmPG_Terceiro_Historico_Financeiro.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLineEdit>

namespace {

// Bars typing and focus, so Tab and Enter pass these edits by. The same pointer is returned so
// that the call can wrap the creation of the field.
QLineEdit *Somente_Leitura_Historico(QLineEdit *edit)
{
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

// Used by the constructor, when ID_Terceiro_Atual is still 0 and no root can be derived; FormShow
// replaces it with the real select.
const QString Sentenca_Historico_Vazia =
    QStringLiteral("Select *  From PG_Terceiro_Historico_Financeiro  Where ID_Terceiro_Historico_Financ = 0");

} // namespace

TfrmPG_Terceiro_Historico_Financeiro::TfrmPG_Terceiro_Historico_Financeiro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Historico_Financeiro"));
    setWindowTitle(QStringLiteral("Histórico Financeiro"));
    Atalhos_Somente_Habilitados = true;

    using vx::FieldType;
    auto form = Formulario(cdsPG_Terceiro_Historico_Financeiro);
    auto cliente = form.layout().group(QStringLiteral("grpCliente"), QStringLiteral("Cliente"));
    edtNome_Fantasia = Somente_Leitura_Historico(cliente.field<QLineEdit>(QStringLiteral("Nome Fantasia"), QStringLiteral("edtNome_Fantasia")));
    edtRazao_Social = Somente_Leitura_Historico(cliente.field<QLineEdit>(QStringLiteral("Razão Social"), QStringLiteral("edtRazao_Social")));
    edtRaiz_CNPJ = Somente_Leitura_Historico(cliente.field<QLineEdit>(QStringLiteral("Raiz CNPJ"), QStringLiteral("edtRaiz_CNPJ")));

    form.edit({"ID_Terceiro_Historico_Financ", "Código", FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"Raiz_do_CNPJ", "Raiz CNPJ", FieldType::String, 8, vx::Hidden});
    form.date({"Data_do_Historico", "Data do Histórico", FieldType::Date});
    vx::Field *valor = form.field({"Valor_Total_Devido_na_Data", "Valor Total Devido na Data", FieldType::BCD});
    valor->setPrecision(18, 2);
    valor->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    form.calc(valor);
    form.memo({"Observacao", "Observações", FieldType::Memo});
    // This field and the next are hidden because the footer shows them in another form: the time
    // as formatted text, and the user's description instead of the number.
    form.field({"Data_Inclusao", "Data Inclusão/Alteração", FieldType::DateTime, 0, vx::Hidden});
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão/Alteração", FieldType::Integer, 0, vx::Hidden});

    auto rodape = form.layout().row();
    edtResp_Inclusao =
        Somente_Leitura_Historico(rodape.field<QLineEdit>(QStringLiteral("Resp. Inclusão/Alteração:"), QStringLiteral("edtResp_Inclusao")));
    edtData_Inclusao =
        Somente_Leitura_Historico(rodape.field<QLineEdit>(QStringLiteral("Data Inclusão/Alteração:"), QStringLiteral("edtData_Inclusao")));
    form.stretch();

    // Opening the dataset below may already scroll it, so the five edits that
    // Mostrar_Cabecalho_Rodape writes to have to exist by this line.
    cdsPG_Terceiro_Historico_Financeiro.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Cabecalho_Rodape(); };
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Historico_Financeiro"), Sentenca_Historico_Vazia);
}

// Takes the root from the third party and not from the dataset, so it also works while there is no
// entry: "12345678000195" gives "12345678". A text shorter than eight characters comes back whole.
QString TfrmPG_Terceiro_Historico_Financeiro::Raiz_do_CNPJ() const
{
    return Retornar_CNPJ_CPF_Terceiro(ID_Terceiro_Atual).left(8);
}

void TfrmPG_Terceiro_Historico_Financeiro::FormShow()
{
    // When the window is opened by name its inputs arrive as properties, so both are read before
    // the select that depends on them is built.
    vx::takeProperty(this, "ID_Terceiro_Atual", ID_Terceiro_Atual);
    vx::takeProperty(this, "ID_Terceiro_Historico_Financeiro", ID_Terceiro_Historico_Financeiro);
    // Entry 42 opens alone, with "ID_Terceiro_Historico_Financ = 42"; 0 or less lists the whole
    // root in ascending key order.
    if (ID_Terceiro_Historico_Financeiro > 0)
        Sentenca_SQL_Padrao = QStringLiteral("Select *  From PG_Terceiro_Historico_Financeiro  Where ID_Terceiro_Historico_Financ = ")
                              + vx::sqlNumber(ID_Terceiro_Historico_Financeiro);
    else
        Sentenca_SQL_Padrao = QStringLiteral("Select *  From PG_Terceiro_Historico_Financeiro  Where Raiz_do_CNPJ = ")
                              + vx::sqlText(Raiz_do_CNPJ()) + QStringLiteral("  Order By ID_Terceiro_Historico_Financ");
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsPG_Terceiro_Historico_Financeiro, Sentenca_SQL_Atual);
    TfrmPadraoCadastro::FormShow();
    // The header must be filled even when the root has no entry yet, so this does not wait for a
    // scroll.
    Mostrar_Cabecalho_Rodape();
}

// The names come from the third party, the rest from the current entry. Without an entry the root
// is derived from the third party and the footer is cleared.
void TfrmPG_Terceiro_Historico_Financeiro::Mostrar_Cabecalho_Rodape()
{
    edtNome_Fantasia->setText(Retornar_Nome_Fantasia_Terceiro(ID_Terceiro_Atual));
    edtRazao_Social->setText(Retornar_Razao_Social_Terceiro(ID_Terceiro_Atual));
    const vx::ClientDataSet &ds = cdsPG_Terceiro_Historico_Financeiro;
    const bool registro = ds.active() && !ds.isEmpty();
    edtRaiz_CNPJ->setText(registro ? ds.fieldByName(QStringLiteral("Raiz_do_CNPJ"))->asString() : Raiz_do_CNPJ());
    const vx::Field *resp = registro ? ds.fieldByName(QStringLiteral("ID_Resp_Inclusao")) : nullptr;
    // resp is a null pointer when there is no entry, and a null field when the entry has no user;
    // both give an empty text without a lookup.
    edtResp_Inclusao->setText(!resp || resp->isNull() ? QString() : Retornar_Descricao_Entidade(int(resp->asInteger())).trimmed());
    const vx::Field *data = registro ? ds.fieldByName(QStringLiteral("Data_Inclusao")) : nullptr;
    edtData_Inclusao->setText(!data || data->isNull() ? QString()
                                                      : vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), data->asDateTime()));
}

void TfrmPG_Terceiro_Historico_Financeiro::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base class decides whether the insert starts. The root is written only into a row being
    // edited, and it has to be set here because its field is hidden and FormShow finds a root's
    // entries by it.
    if (!Editando())
        return;
    cdsPG_Terceiro_Historico_Financeiro.fieldByName(QStringLiteral("Raiz_do_CNPJ"))->setAsString(Raiz_do_CNPJ());
    Mostrar_Cabecalho_Rodape();
}

// The base class is not called, so this button deletes nothing.
void TfrmPG_Terceiro_Historico_Financeiro::btnExcluirClick()
{
    vx::information(QStringLiteral("Exclusão não permitida!"));
}

// Enter only moves on; it never saves.
void TfrmPG_Terceiro_Historico_Financeiro::FormKeyPress(QKeyEvent &Key)
{
    // Enter on the numeric keypad carries the keypad flag, which would make the comparison with
    // NoModifier fail.
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    if ((Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        Key.accept();
        focusNextChild();
        return;
    }
    // Other keys, and Enter together with Shift, Ctrl or Alt, are left to the base class.
    TfrmPadraoCadastro::FormKeyPress(Key);
}

void TfrmPG_Terceiro_Historico_Financeiro::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Cleared before the checks, so that an earlier success is not taken for this one when one of
    // them returns.
    Atualizacao_OK = false;
    // Comes before the checks because they read the dataset's fields, not the controls; false ends
    // the confirm with nothing saved.
    if (!Gravar_Controle_Atual())
        return;
    vx::ClientDataSet &ds = cdsPG_Terceiro_Historico_Financeiro;
    const vx::Field *valor = ds.fieldByName(QStringLiteral("Valor_Total_Devido_na_Data"));
    // Null, zero and negative amounts are refused: 0.00 stops here, 0.01 passes.
    if (valor->isNull() || valor->asDecimal() <= vx::Decimal(0)) {
        vx::information(QStringLiteral("É obrigatório preencher o Valor Total Devido na Data!!!"));
        return;
    }
    // A note made only of blanks counts as empty.
    if (ds.fieldByName(QStringLiteral("Observacao"))->asString().trimmed().isEmpty()) {
        vx::information(QStringLiteral("É obrigatório preencher a Observação!!!"));
        return;
    }
    if (ds.fieldByName(QStringLiteral("Data_do_Historico"))->isNull()) {
        vx::information(QStringLiteral("É obrigatório preencher a Data do Histórico!!!"));
        return;
    }
    // Read before the save, because afterwards the dataset's state no longer tells a new entry
    // from a changed one.
    const bool inclusao = ds.state() == vx::DataSetState::Insert;
    // Stamped on changes as well as on new entries, and only once the checks have passed, so the
    // footer names the last user who saved.
    ds.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
    ds.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(vx::now());
    // The key of a changed entry is kept to find it again after the reload; a new entry is found
    // by its position instead, so 0 will do.
    const int entrada = inclusao ? 0 : int(ds.fieldByName(QStringLiteral("ID_Terceiro_Historico_Financ"))->asInteger());

    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    if (inclusao) {
        // The entries of the root saved by this user; the new one is the last.
        Sentenca_SQL_Atual = QStringLiteral("Select *  From PG_Terceiro_Historico_Financeiro  Where Raiz_do_CNPJ = %1"
                                            "   and ID_Resp_Inclusao = %2  Order By ID_Terceiro_Historico_Financ")
                                 .arg(vx::sqlText(Raiz_do_CNPJ()), vx::sqlNumber(frmMain->Entidade_Atual));
        // The select now in Sentenca_SQL_Atual replaces the one from FormShow, so from here on the
        // window lists only this user's entries of the root, and later changes reload the same
        // list.
        Reabrir_Tabela(ds, Sentenca_SQL_Atual);
        ds.last();
    } else {
        Reabrir_Tabela(ds, Sentenca_SQL_Atual);
        // The reload may leave another entry current, so the changed one is looked up by the key
        // kept above.
        ds.locate(QStringLiteral("ID_Terceiro_Historico_Financ"), vx::Value(qint64(entrada)));
    }
    Mostrar_Cabecalho_Rodape();
}

void registerWindows_UfrmPG_Terceiro_Historico_Financeiro()
{
    vx::registerWindow<TfrmPG_Terceiro_Historico_Financeiro>(QStringLiteral("TfrmPG_Terceiro_Historico_Financeiro"));
}
