/*
 * Maintains the representatives of the current company and checks them before they are saved.
 * Leaving the document or the e-mail field runs its format check, while btnconfirmarClick runs the
 * checks that need the server, saves through the base class and then passes the representative on
 * to the other branches. Operacao_Inclusao tells an insert from an edit: btnIncluirClick sets it,
 * and editing, cancelling or completing a confirmation clears it. Habilitar_Campos keeps the
 * inputs locked outside an edit, and the document locked for a saved record.
 */
#include "client/registers/UfrmPG_Representante.h"

#include "client/registers/Tipo_de_Pessoa.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QEvent>
#include <QLabel>

namespace {

// Runs a handler when the control loses the focus, as leaving a field does, after the control
// wrote what was typed into its field.
class Ao_Sair_do_Campo : public QObject {
public:
    // The control becomes the parent of this object, so Qt deletes both together and the creator
    // need not keep the pointer.
    Ao_Sair_do_Campo(QWidget *campo, std::function<void()> handler) : QObject(campo), handler_(std::move(handler))
    {
        campo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The focus a check gives back to its field leaves no other field.
        static bool verificando = false;
        // The flag is static and so shared by all instances: while one check shows its message or
        // moves the focus, the focus events this causes start no second check.
        if (event->type() == QEvent::FocusOut && !verificando) {
            verificando = true;
            vx::guarded([&] {
                // The typed value has to be in the field first, because a handler may read the
                // dataset. If commit refuses it, the handler is skipped instead of judging the old
                // value. This return leaves only the lambda, so the flag is still cleared below.
                if (auto *campo = dynamic_cast<vx::FieldBound *>(watched); campo && !campo->commit())
                    return;
                handler_();
            });
            verificando = false;
        }
        // The event is passed on, so the control still does its own work on losing the focus.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

} // namespace

TfrmPG_Representante::TfrmPG_Representante(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Representante"));
    setWindowTitle(QStringLiteral("Cadastro de Representantes"));

    Abrir_Tabela(cdsPG_Representante_Grupo, QStringLiteral("Geral"), QStringLiteral("dspPG_Representante_Grupo"),
                 QStringLiteral("Select *  From PG_Representante_Grupo  Order By Descricao_Representante_Grupo"));
    // Only companies marked available are offered as the representative's default company.
    Abrir_Tabela(cdsPG_Empresa, QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"),
                 QStringLiteral("Select ID_Empresa, Nome_Fantasia_Empresa  From PG_Empresa  Where Empresa_Disponivel = ")
                     + vx::sqlText(QStringLiteral("S")));

    auto form = Formulario(cdsPG_Representante);
    // Required but hidden: onNewRecord supplies the current company.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"ID_Representante", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    dblkpID_Representante_Grupo = form.lookup({"ID_Representante_Grupo", "Grupo de Representantes", vx::FieldType::Integer, 0, vx::Required},
                                              cdsPG_Representante_Grupo, QStringLiteral("ID_Representante_Grupo"),
                                              QStringLiteral("Descricao_Representante_Grupo"));
    form.edit({"Nome_Razao_Representante", "Representante", vx::FieldType::String, 60, vx::Required});
    dbcbTipo_de_Pessoa = form.control({"Tipo_de_Pessoa", "Tipo de Pessoa", vx::FieldType::FixedString, 1, vx::Required},
                                      QStringLiteral("dbcb"), new vx::DBComboBox);
    // The first list is what the user sees and the second what the field stores: "Jurídica" is
    // saved as "J".
    dbcbTipo_de_Pessoa->setItems({QStringLiteral("Física"), QStringLiteral("Jurídica")}, {QStringLiteral("F"), QStringLiteral("J")});
    dbedtCNPJ_CPF_Representante = form.edit({"CNPJ_CPF_Representante", "CNPJ / CPF", vx::FieldType::String, 15, vx::Required});
    // The label is kept because its text follows the person type and is reused in the messages
    // about the document.
    lblCNPJ_CPF_Representante = vx::captionLabel(dbedtCNPJ_CPF_Representante);
    lblCNPJ_CPF_Representante->setObjectName(QStringLiteral("lblCNPJ_CPF_Representante"));
    dbedtEMail_Representante = form.edit({"EMail_Representante", "EMail Representante", vx::FieldType::String, 100, vx::Required});
    dbcbDisponivel = form.yesNo({"Disponivel", "Representante Disponível", vx::FieldType::String, 1, vx::Required});
    dblkpID_Empresa_Padrao = form.lookup({"ID_Empresa_Padrao", "Empresa Padrao", vx::FieldType::Integer, 0, vx::Required}, cdsPG_Empresa,
                                         QStringLiteral("ID_Empresa"), QStringLiteral("Nome_Fantasia_Empresa"));
    dbcalcMP_Perc_Comissao = form.calc({"MP_Perc_Comissao", "Percentual Comissao MP", vx::FieldType::BCD});
    dbcalcPA_Perc_Comissao = form.calc({"PA_Perc_Comissao", "Percentual Comissao PA", vx::FieldType::BCD});
    // Both commissions show two decimals, also for whole numbers: 5 appears as 5.00 and zero as
    // 0.00.
    for (const char *nome : {"MP_Perc_Comissao", "PA_Perc_Comissao"}) {
        vx::Field *percentual = cdsPG_Representante.fieldByName(QString::fromLatin1(nome));
        percentual->setPrecision(6, 2);
        percentual->setDisplayFormat(QStringLiteral("##0.00"));
    }
    dbcbComissao_Sobre_Valor_Liquido =
        form.yesNo({"Comissao_Sobre_Valor_Liquido", "Comissao Sobre Valor Liquido", vx::FieldType::FixedString, 1});
    dbcbComissao_com_DSR = form.yesNo({"Comissao_com_DSR", "Comissao com DSR", vx::FieldType::FixedString, 1});
    form.stretch();

    // A new representative starts available, with both commissions at zero and both commission
    // options off, so the user needs to change only what differs.
    cdsPG_Representante.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        d.fieldByName(QStringLiteral("Disponivel"))->setAsString(QStringLiteral("S"));
        d.fieldByName(QStringLiteral("MP_Perc_Comissao"))->setAsInteger(0);
        d.fieldByName(QStringLiteral("PA_Perc_Comissao"))->setAsInteger(0);
        d.fieldByName(QStringLiteral("Comissao_Sobre_Valor_Liquido"))->setAsString(QStringLiteral("N"));
        d.fieldByName(QStringLiteral("Comissao_com_DSR"))->setAsString(QStringLiteral("N"));
    };
    // Routes each change to the override below, which keeps the caption and the mask of the
    // document in step with the person type.
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    new Ao_Sair_do_Campo(dbedtCNPJ_CPF_Representante, [this] { dbedtCNPJ_CPF_RepresentanteExit(); });
    new Ao_Sair_do_Campo(dbedtEMail_Representante, [this] { dbedtEMail_RepresentanteExit(); });
    Habilitar_Campos(false, true);

    Tabela_Padrao().setColumnLabels({{"ID_Representante_Origem", "Representante de Origem"}});
    // Opened last: showing a record can already run Ds_padraoDataChange, which uses the document's
    // edit and label.
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Representante"),
                   QStringLiteral("Select *  From PG_Representante  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral(" Order By ID_Representante"));
}

// Documento matters only together with Habilitar. An insert passes true and true and opens
// everything listed; an edit passes true and false and keeps the document and the person type
// locked; with Habilitar false all of them are locked. The name and the e-mail are not handled
// here.
void TfrmPG_Representante::Habilitar_Campos(bool Habilitar, bool Documento)
{
    for (QWidget *campo : std::initializer_list<QWidget *>{dblkpID_Representante_Grupo, dblkpID_Empresa_Padrao, dbcbDisponivel,
                                                           dbcalcMP_Perc_Comissao, dbcalcPA_Perc_Comissao,
                                                           dbcbComissao_Sobre_Valor_Liquido, dbcbComissao_com_DSR})
        campo->setEnabled(Habilitar);
    dbedtCNPJ_CPF_Representante->setEnabled(Habilitar && Documento);
    dbcbTipo_de_Pessoa->setEnabled(Habilitar && Documento);
}

void TfrmPG_Representante::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // If the base class did not enter edit mode, the inputs stay locked and the operation is not
    // marked as an insert.
    if (!Editando())
        return;
    Habilitar_Campos(true, true);
    dblkpID_Representante_Grupo->setFocus();
    Operacao_Inclusao = true;
}

void TfrmPG_Representante::btnAlterarClick()
{
    // Cleared before the base call, so a confirmation that follows applies the rules for an
    // existing record.
    Operacao_Inclusao = false;
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        return;
    // The document and the person type are fixed once saved.
    Habilitar_Campos(true, false);
    dblkpID_Representante_Grupo->setFocus();
}

// The messages take the document's name from the caption on screen, so they use the same word the
// user sees for the current person type.
QString TfrmPG_Representante::Rotulo_Documento() const
{
    return lblCNPJ_CPF_Representante->text();
}

// The caption and the mask are worked out from the record on every change, whichever field is
// passed, so they are right after moving to another record as well as after choosing another
// person type.
void TfrmPG_Representante::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmPadraoCadastro::Ds_padraoDataChange(Field);
    if (!cdsPG_Representante.active())
        return;
    const Documento_Pessoa doc =
        Documento_do_Tipo_de_Pessoa(cdsPG_Representante.fieldByName(QStringLiteral("Tipo_de_Pessoa"))->asString());
    lblCNPJ_CPF_Representante->setText(doc.Rotulo);
    // Compared first, so that changes in other fields do not apply the same mask again while the
    // user is typing.
    if (dbedtCNPJ_CPF_Representante->editMask() != doc.Mascara)
        dbedtCNPJ_CPF_Representante->setEditMask(doc.Mascara);
}

void TfrmPG_Representante::dbedtCNPJ_CPF_RepresentanteExit()
{
    if (!Editando())
        return;
    // Read from the field, not from the edit: the exit filter has already committed the typed
    // text.
    const QString digitos = cdsPG_Representante.fieldByName(QStringLiteral("CNPJ_CPF_Representante"))->asString().trimmed();
    // An empty document raises no message here, so the user can leave the field and fill it in
    // later.
    if (digitos.isEmpty() || Validar_CPF_CNPJ(digitos))
        return;
    vx::information(Rotulo_Documento() + QStringLiteral(" Inválido!"));
    // The focus goes back with the whole text selected, ready to be typed over. The exit filter's
    // flag is still set, so this move does not trigger the e-mail check.
    dbedtCNPJ_CPF_Representante->setFocus();
    dbedtCNPJ_CPF_Representante->selectAll();
}

void TfrmPG_Representante::dbedtEMail_RepresentanteExit()
{
    if (!Editando())
        return;
    // This check works on a copy of the edit's text, so the ';' added below never reaches the
    // record.
    QString lista = dbedtEMail_Representante->text().trimmed();
    if (lista.isEmpty())
        return;
    // The last address is checked too: every ';' ends one.
    if (!lista.endsWith(QLatin1Char(';')))
        lista += QLatin1Char(';');
    // A list typed as "one;two" is checked as "one;two;", while one that already ends in ';' is
    // checked as it is.
    if (Validar_Lista_EMail(lista))
        return;
    vx::information(QStringLiteral("EMail Representante Inválido!"));
    dbedtEMail_Representante->setFocus();
}

// Tells whether another representative of the current company has the same document. The record's
// own id is left out of the count; a new record has no id yet, so 0 is used.
bool TfrmPG_Representante::Verificar_CNPJ_CPF_Representante_Cadastrado()
{
    const vx::Field *id = cdsPG_Representante.fieldByName(QStringLiteral("ID_Representante"));
    const QString sql = QStringLiteral("Select Count(*)  From PG_Representante  Where CNPJ_CPF_Representante = %1   and ID_Empresa = %2"
                                       "   and ID_Representante <> %3")
                            .arg(vx::sqlText(cdsPG_Representante.fieldByName(QStringLiteral("CNPJ_CPF_Representante"))->asString()),
                                 vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(id->isNull() ? qint64(0) : id->asInteger()));
    // The count arrives as text. An empty or non-numeric answer converts to 0 and so means not
    // registered.
    return Select_Generico_Valor_Geral(sql).trimmed().toLongLong() > 0;
}

// Checks, saves and then updates the other branches, in that order. A failed check returns before
// the save, so the record stays in edit mode with its inputs open.
void TfrmPG_Representante::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Confirming does not necessarily move the focus, so the control being edited may still hold
    // text its field lacks. The cast gives null, and nothing is committed, when no widget has the
    // focus or it is not bound to a field.
    if (vx::FieldBound *campo = dynamic_cast<vx::FieldBound *>(focusWidget()))
        campo->commit();
    vx::Field *id = cdsPG_Representante.fieldByName(QStringLiteral("ID_Representante"));
    // Applies to a saved representative being marked unavailable: a single linked client is enough
    // to stop it. An insert skips this, as a new representative cannot have links yet.
    if (!Operacao_Inclusao && cdsPG_Representante.fieldByName(QStringLiteral("Disponivel"))->asString() == QLatin1String("N")
        && !id->isNull()) {
        const QString vinculos =
            Select_Generico_Valor_Geral(QStringLiteral("Select Count(*)  From PG_Terceiro_Representante  Where ID_Representante = ")
                                        + vx::sqlNumber(id->asInteger()));
        if (vinculos.trimmed().toLongLong() > 0) {
            vx::information(QStringLiteral("Representante não pode ser desativado porque possui Clientes vinculados!"));
            return;
        }
    }
    // Only an insert can bring in a repeated document, since editing keeps that field locked.
    if (Operacao_Inclusao && Verificar_CNPJ_CPF_Representante_Cadastrado()) {
        vx::information(Rotulo_Documento() + QStringLiteral(" já cadastrado!"));
        return;
    }

    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save Operacao_Inclusao and the open inputs are left as they are, so a second
    // attempt goes through the same checks.
    if (!Atualizacao_OK)
        return;
    // The server numbers new records, so after an insert the id may still be missing here. It is
    // then looked up by company and document, a pair the check above has just found unused. Both
    // sides are trimmed, so trailing spaces in the stored document do not prevent the match.
    qint64 representante = id->isNull() ? 0 : id->asInteger();
    if (representante == 0)
        representante = Select_Generico_Valor_Geral(
                            QStringLiteral("Select ID_Representante  From PG_Representante  Where ID_Empresa = %1"
                                           "   and RTrim(CNPJ_CPF_Representante) = %2")
                                .arg(vx::sqlNumber(frmMain->Empresa_Atual),
                                     vx::sqlText(cdsPG_Representante.fieldByName(QStringLiteral("CNPJ_CPF_Representante"))
                                                     ->asString()
                                                     .trimmed())))
                            .trimmed()
                            .toLongLong();
    Mostrar_Mensagem_Aguarde();
    // The waiting message must go away on failure too. The exception is then thrown again so the
    // error still reaches the caller, and the lines that lock the inputs and end the insert are
    // skipped.
    try {
        Atualizar_Representante_nas_Outras_Filiais(int(representante));
    } catch (...) {
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();
    Habilitar_Campos(false, true);
    Operacao_Inclusao = false;
}

void TfrmPG_Representante::btnCancelarClick()
{
    // Cleared so that a cancelled insert does not affect the next confirmation; the inputs are
    // locked once the base class has undone the changes.
    Operacao_Inclusao = false;
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Campos(false, true);
}

void registerWindows_UfrmPG_Representante()
{
    vx::registerWindow<TfrmPG_Representante>(QStringLiteral("TfrmPG_Representante"));
}
