/*
 * Two registers built on TfrmPadraoCadastro, which supplies the insert, change, cancel and confirm
 * steps. The type register only declares its fields and select. The category register overrides
 * the four buttons to open or lock its two inputs for the step at hand, and on confirming an
 * insert it works out the next code within the chosen type before the base class saves.
 */
#include "client/assets/UfrmIT_Cadastros.h"

#include "client/assets/Chamados_Tecnicos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

namespace Cadastros_IT {

// Shared by both registers and by the list of types in the second.
const QString kModulo_IT = QStringLiteral("Geral");

} // namespace Cadastros_IT

// ---- Types ----

TfrmIT_Tipo_Solicitacao::TfrmIT_Tipo_Solicitacao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmIT_Tipo_Solicitacao"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Solicitação"));
    auto form = Formulario(cdsIT_Tipo_Solicitacao);
    form.edit({"ID_IT_Tipo_Solicitacao", "Código", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descr_IT_Tipo_Solicitacao", "Descrição", vx::FieldType::String, 50, vx::Required});
    form.stretch();
    Abrir_Cadastro(Cadastros_IT::kModulo_IT, QStringLiteral("dspIT_Tipo_Solicitacao"), QStringLiteral("Select *  From IT_Tipo_Solicitacao"));
}

// ---- Categories ----

TfrmIT_Tipo_Solicitacao_Item::TfrmIT_Tipo_Solicitacao_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    using namespace Cadastros_IT;
    setObjectName(QStringLiteral("frmIT_Tipo_Solicitacao_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens da Solicitação"));
    // Fills the lookup of types; the register itself works on cdsIT_Tipo_Solicitacao_Item.
    Abrir_Tabela(cdsIT_Tipo_Solicitacao, kModulo_IT, QStringLiteral("dspIT_Tipo_Solicitacao"),
                 Sentenca_Tipos_Solicitacao());
    auto form = Formulario(cdsIT_Tipo_Solicitacao_Item);
    dblkpTipo = form.lookup({"ID_IT_Tipo_Solicitacao", "Tipo Solicitação", vx::FieldType::Integer, 0, vx::Required}, cdsIT_Tipo_Solicitacao,
                            QStringLiteral("ID_IT_Tipo_Solicitacao"), QStringLiteral("Descr_IT_Tipo_Solicitacao"));
    // Numbered on confirm.
    form.edit({"ID_IT_Tipo_Solicitacao_Item", "Código", vx::FieldType::Integer})->setEnabled(false);
    dbedtDescricao = form.edit({"Descr_IT_Tipo_Solicitacao_Item", "Descrição", vx::FieldType::String, 50, vx::Required});
    form.stretch();
    Abrir_Cadastro(kModulo_IT, QStringLiteral("dspIT_Tipo_Solicitacao_Item"),
                   QStringLiteral("Select *  From IT_Tipo_Solicitacao_Item"));
    // Nothing is being edited when the window opens, so both inputs start locked.
    Habilitar(false, false);
}

// Three states are used: both open to insert, only the description open to change, both locked
// otherwise.
void TfrmIT_Tipo_Solicitacao_Item::Habilitar(bool Tipo, bool Descricao)
{
    dblkpTipo->setEnabled(Tipo);
    dbedtDescricao->setEnabled(Descricao);
}

void TfrmIT_Tipo_Solicitacao_Item::btnIncluirClick()
{
    Habilitar(true, true);
    TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmIT_Tipo_Solicitacao_Item::btnAlterarClick()
{
    // The type stays locked because the code was numbered within it; under another type the same
    // code could already be taken.
    Habilitar(false, true);
    TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmIT_Tipo_Solicitacao_Item::btnCancelarClick()
{
    Habilitar(false, false);
    TfrmPadraoCadastro::btnCancelarClick();
}

void TfrmIT_Tipo_Solicitacao_Item::btnconfirmarClick()
{
    // Outside an insert or a change there is nothing to number or save.
    if (!Editando())
        return;
    Gravar_Controle_Atual();
    vx::ClientDataSet &cds = cdsIT_Tipo_Solicitacao_Item;
    const vx::Value tipo = dblkpTipo->keyValue();
    // The lookup's key is put in the record explicitly, so that the type saved is the same one the
    // numbering below uses.
    if (!tipo.isNull())
        cds.fieldByName(QStringLiteral("ID_IT_Tipo_Solicitacao"))->setValue(tipo);
    // Only a new record gets a code; a changed one keeps its own. Without a type there is no
    // sequence to number in, and the record goes on to the base class without a code.
    if (cds.state() == vx::DataSetState::Insert && !tipo.isNull()) {
        // The highest code of this type plus one: codes 1, 2 and 5 give 6, so gaps are not filled.
        // A type with no categories yet gives 0 through IsNull, and its first code is 1.
        const int ultimo = vx::strToIntDef(
            Select_Generico_Valor_Geral(QStringLiteral("Select IsNull(Max(ID_IT_Tipo_Solicitacao_Item), 0)  From IT_Tipo_Solicitacao_Item"
                                                       "  Where ID_IT_Tipo_Solicitacao = ")
                                        + vx::sqlNumber(tipo.toInt()))
                .trimmed(),
            0);
        cds.fieldByName(QStringLiteral("ID_IT_Tipo_Solicitacao_Item"))->setAsInteger(ultimo + 1);
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the inputs stay open, so the user can correct the record and confirm
    // again.
    if (Atualizacao_OK)
        Habilitar(false, false);
}

void registerWindows_UfrmIT_Cadastros()
{
    // Each window is registered under its own class name, the key by which the registry knows it.
    vx::registerWindow<TfrmIT_Tipo_Solicitacao>(QStringLiteral("TfrmIT_Tipo_Solicitacao"));
    vx::registerWindow<TfrmIT_Tipo_Solicitacao_Item>(QStringLiteral("TfrmIT_Tipo_Solicitacao_Item"));
}
