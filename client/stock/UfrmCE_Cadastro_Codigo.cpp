/*
 * Builds a whole register window from one TMembro_Cadastro_Codigo row. The constructor turns the
 * row's fields into dataset fields and controls, and Abrir then opens the main table, so a member
 * calls it last. The button and key handlers run the base window's step first and then move the
 * focus, while the confirm checks for a repeated code before handing over to the base. Which key
 * and code controls are enabled is worked out again from the dataset state on every Navegar, and
 * the key controls also after every scroll.
 */
#include "client/stock/UfrmCE_Cadastro_Codigo.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/CalcEdit.h"

TfrmCE_Cadastro_Codigo::TfrmCE_Cadastro_Codigo(QWidget *owner, TMembro_Cadastro_Codigo Membro_Cadastro)
    : TfrmPadraoCadastro(owner),
      Membro(std::move(Membro_Cadastro)),
      cdsCadastro(QStringLiteral("cds") + Membro.Tabela),
      form_(Formulario(cdsCadastro))
{
    setObjectName(Membro.Classe.mid(1)); // TfrmCE_X: frmCE_X
    setWindowTitle(Membro.Titulo);
    Atalhos_Somente_Habilitados = Membro.Teclas_Somente_Habilitadas;
    for (const TCampo_Cadastro_Codigo &campo : Membro.Campos) {
        QWidget *controle = nullptr;
        switch (campo.Controle) {
        case TControle_Campo::Edicao:
        case TControle_Campo::Leitura: {
            vx::DBEdit *edit = form_.edit(campo.Campo);
            // A field the form already made read-only stays so, even when the row asks for a plain
            // edit.
            edit->setReadOnly(campo.Controle == TControle_Campo::Leitura || edit->isReadOnly());
            controle = edit;
            break;
        }
        case TControle_Campo::Data:
            controle = form_.date(campo.Campo);
            break;
        case TControle_Campo::Calculo:
            controle = form_.calc(campo.Campo);
            break;
        case TControle_Campo::Lista: {
            const TLista_Campo &l = campo.Lista;
            // Each list lives on the heap, so its address stays the same while listas_ grows and
            // the combos made earlier keep a valid dataset.
            auto &lista = *listas_.emplace_back(std::make_unique<vx::ClientDataSet>(QStringLiteral("cdsLista_") + campo.Campo.name));
            QString sentenca = l.Sentenca;
            sentenca.replace(QLatin1String("%1"), vx::sqlNumber(frmMain->Empresa_Atual));
            Abrir_Tabela(lista, l.Modulo, l.Provider, sentenca);
            controle = form_.lookup(campo.Campo, lista, l.Chave, l.Exibicao);
            break;
        }
        case TControle_Campo::Nenhum:
            // No control is made, but the field is still declared, since fieldByName below looks
            // up every field of the row.
            form_.field(campo.Campo);
            break;
        }
        if (controle)
            Registrar_Controle(campo.Campo.name, controle);
        vx::Field *f = cdsCadastro.fieldByName(campo.Campo.name);
        if (!campo.Formato.isEmpty()) {
            f->setDisplayFormat(campo.Formato);
            if (campo.Campo.type == vx::FieldType::BCD) {
                // The scale is the number of characters after the point: "0.00" has size 4 and its
                // point at 1, giving 4 - 1 - 1 = 2; a format without a point gives 0.
                const qsizetype ponto = campo.Formato.indexOf(QLatin1Char('.'));
                f->setPrecision(campo.Campo.size, ponto < 0 ? 0 : int(campo.Formato.size() - ponto - 1));
            }
        }
    }
    cdsCadastro.afterScroll = [this](vx::ClientDataSet &) { cdsCadastroAfterScroll(); };
    edtCodigo = dynamic_cast<vx::DBEdit *>(Controle(Membro.Codigo));
    // Starting state before the first Navegar: only the two rules that leave the code enabled
    // outside an insert or edit enable it here.
    if (edtCodigo)
        edtCodigo->setEnabled(Membro.Regra_Codigo == TRegra_Codigo::Digitado
                               || Membro.Regra_Codigo == TRegra_Codigo::Fixo_na_Alteracao);
    if (Membro.Empresa_na_Inclusao)
        cdsCadastro.onNewRecord = [](vx::ClientDataSet &ds) {
            ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        };
}

void TfrmCE_Cadastro_Codigo::Abrir()
{
    form_.stretch();
    QString sentenca = Membro.Sentenca;
    sentenca.replace(QLatin1String("%1"), vx::sqlNumber(frmMain->Empresa_Atual));
    Abrir_Cadastro(Membro.Modulo, QStringLiteral("dsp") + Membro.Tabela, sentenca);
}

void TfrmCE_Cadastro_Codigo::Focar(const QString &Campo)
{
    // Does nothing unless the window is editing, so an insert or edit that the base step did not
    // start leaves the focus alone.
    if (QWidget *controle = Controle(Campo); controle && Editando())
        controle->setFocus();
}

void TfrmCE_Cadastro_Codigo::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    if (!Membro.Foco_Inclusao.isEmpty())
        Focar(Membro.Foco_Inclusao);
}

void TfrmCE_Cadastro_Codigo::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Membro.Foco_Alteracao.isEmpty())
        Focar(Membro.Foco_Alteracao);
}

void TfrmCE_Cadastro_Codigo::btnconfirmarClick()
{
    const TCodigo_Existente &existente = Membro.Codigo_Existente;
    if (!existente.Mensagem.isEmpty() && Ds_padrao.state() == vx::DataSetState::Insert) {
        // Writes the focused control's pending text to its field first; otherwise the count below
        // could read the code as it was before the last typing.
        if (!Gravar_Controle_Atual())
            return;
        if (const vx::Field *codigo = cdsCadastro.fieldByName(Membro.Codigo); !codigo->isNull()) {
            // The generic select of the member's module: "select_generico_sfi" of SFI_COM, ...
            const QString modulo = Membro.Modulo == QLatin1String("Geral") ? QString() : QLatin1Char('_') + Membro.Modulo.toLower();
            const QString existentes = Select_Generico_Valor(existente.Contagem.arg(vx::sqlNumber(codigo->asInteger())),
                                                             QStringLiteral("select_generico") + modulo, Membro.Modulo + QStringLiteral("_COM"));
            // Text that is empty or not a whole number converts to 0, so the confirm then goes on
            // as if the code were new.
            if (existentes.trimmed().toLongLong() > 0) {
                vx::information(existente.Mensagem);
                if (existente.Desfazer_Inclusao)
                    btnCancelarClick();
                // Without Desfazer_Inclusao the insert stays open here, with what was typed, so
                // the user can change the code and confirm again.
                return;
            }
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
}

void TfrmCE_Cadastro_Codigo::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // Runs after the base and before the code rule, so for a code that is also a key field the
    // rule below has the last word.
    Habilitar_Chaves();
    if (!edtCodigo)
        return;
    switch (Membro.Regra_Codigo) {
    case TRegra_Codigo::Do_Servidor:
        edtCodigo->setEnabled(false);
        break;
    case TRegra_Codigo::Digitado:
        edtCodigo->setEnabled(true);
        break;
    case TRegra_Codigo::Digitado_na_Inclusao:
        edtCodigo->setEnabled(!Yesno && Ds_padrao.state() == vx::DataSetState::Insert);
        break;
    case TRegra_Codigo::Fixo_na_Alteracao:
        // Disabled only with Yesno false and a saved record in Edit; an insert leaves it enabled.
        edtCodigo->setEnabled(Yesno || Ds_padrao.state() != vx::DataSetState::Edit);
        break;
    }
}

void TfrmCE_Cadastro_Codigo::cdsCadastroAfterScroll()
{
    Habilitar_Chaves();
}

void TfrmCE_Cadastro_Codigo::Habilitar_Chaves()
{
    const bool incluindo = Ds_padrao.state() == vx::DataSetState::Insert;
    for (const TCampo_Cadastro_Codigo &campo : Membro.Campos)
        if (QWidget *controle = campo.Chave ? Controle(campo.Campo.name) : nullptr)
            controle->setEnabled(incluindo);
}

void TfrmCE_Cadastro_Codigo::FormKeyDown(QKeyEvent &Key)
{
    TfrmPadraoCadastro::FormKeyDown(Key);
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    if (Membro.Foco_Teclas.isEmpty() || mods != Qt::ControlModifier)
        return;
    if (Key.key() == Qt::Key_I || Key.key() == Qt::Key_A)
        Focar(Membro.Foco_Teclas);
}
