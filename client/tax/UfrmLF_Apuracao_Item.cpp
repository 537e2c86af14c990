/*
 * Edits the itemised adjustments of one tax assessment, limited to one item type, and ties an item
 * to one source: a goods receipt, an invoice of the current company, a branch's invoice, or a
 * described process or collection document. The constructor builds the controls over an empty
 * query, and FormShow reopens it with the assessment and type left in the window's properties.
 * Leaving a number input looks the document up, stores its keys in hidden columns and clears the
 * other groups. Scrolling goes the other way, from stored keys to displayed texts. Confirming
 * checks the adjustment code and the source for assessments of type 1.
 */
#include "client/tax/UfrmLF_Apuracao_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/tax/UfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/ReadOnlyLook.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

using FT = vx::FieldType;

QLineEdit *mostrado(vx::FieldForm &grupo, const char *nome, const char *titulo)
{
    // The title is decoded as UTF-8 because captions such as "Emissão" carry accents, while the
    // object names are plain ASCII. The edit is bound to no column: it only shows looked-up text,
    // so it has to be filled and cleared by hand.
    auto *e = grupo.layout().field(QString::fromUtf8(titulo), QString::fromLatin1(nome), new QLineEdit);
    e->setReadOnly(true);
    vx::applyReadOnlyLook(e);
    return e;
}

QString data_texto(const QString &texto)
{
    // The server's text may carry a time after the date, so only the first ten characters are
    // parsed: "2024-03-15 00:00:00" is read as 2024-03-15 and shown in the application's date
    // format. Text that is not an ISO date is shown cut to ten characters, and empty text stays
    // empty.
    const QString t = texto.trimmed();
    const QDate iso = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return iso.isValid() ? vx::dateToStr(iso) : t.left(10);
}

QString valor(const QString &texto)
{
    // An empty result stays empty instead of turning into a zero amount. Other text is read with a
    // decimal point, whatever the locale, so "1234.5" is shown with two decimals; text that is not
    // a number would show as zero.
    const QString t = texto.trimmed();
    return t.isEmpty() ? t : vx::formatFloat(QStringLiteral("###,###,##0.00"), t.toDouble());
}

// A number input's text worth looking up: not empty and not "0".
bool numero_informado(const QLineEdit *e)
{
    const QString t = e->text().trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}

} // namespace

TfrmLF_Apuracao_Item::TfrmLF_Apuracao_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmLF_Apuracao_Item"));
    setWindowTitle(QStringLiteral("Registro de Itens da Apuração"));
    Atalhos_Somente_Habilitados = true;
    cdsLF_Tipo_Apuracao_Item.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Tipo_Apuracao_Item"));
    cdsPG_Filial.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"));

    auto form = Formulario(cdsLF_Apuracao_Item);
    auto topo = form.row();
    // Filled by the window, never typed.
    for (vx::DBEdit *chave : {topo.edit({"ID_LF_Apuracao", "Apuração", FT::Integer}), topo.edit({"ID_LF_Apuracao_Item", "Item", FT::Integer})}) {
        chave->setReadOnly(true);
        vx::applyReadOnlyLook(chave);
    }
    // The lookup writes the same column that Novo_Item fills with the window's type. FormShow
    // narrows its list to that one type, so the user cannot move the item to another type here.
    dblkpID_Tipo_Apuracao_Item = topo.lookup({"ID_Tipo_Apuracao_Item", "Tipo Apuração", FT::Integer}, cdsLF_Tipo_Apuracao_Item,
                                             QStringLiteral("ID_Tipo_Apuracao_Item"), QStringLiteral("Descricao_Tipo_Apuracao_Item"));
    topo.stretch();
    auto descricao = form.row();
    descricao.edit({"Descricao_Apuracao_Item", "Descrição", FT::String});
    descricao.edit({"Valor_Apuracao_Item", "Valor", FT::BCD, 18});
    cdsLF_Apuracao_Item.fieldByName(QStringLiteral("Valor_Apuracao_Item"))->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    dbedtCodigo_de_Ajuste_Lancto =
        form.edit({"Codigo_de_Ajuste_Lancto", "Código de Ajuste de Lançamento e de Apuração de Imposto:", FT::Integer});
    dbedtCodigo_de_Ajuste_Lancto->setMaxLength(5);
    // These keys have no control of their own but must exist as fields: the exit handlers write
    // them, the confirm check reads them, and Mostrar_Vinculos looks the documents up from them.
    // Filial_ID_Empresa is absent here because its lookup below declares it.
    for (const char *c : {"ID_Recebimento", "ID_Serie", "ID_Nota_Fiscal", "Filial_ID_Serie", "Filial_ID_Nota_Fiscal"})
        form.field({c, "", FT::Integer, 0, vx::Hidden});

    auto recebimento = form.group(QStringLiteral("gbRecebimento"), QStringLiteral("Recebimento de Nota Fiscal")).row();
    // The form builder hands back a layout helper, not the box, so the box is found again by its
    // object name. The name here must match the one given to form.group, or the pointer stays null
    // and FormShow fails when it enables the group. The same holds for the three groups below.
    gbRecebimento = findChild<QGroupBox *>(QStringLiteral("gbRecebimento"));
    // A plain edit, not bound to ID_Recebimento: the typed number reaches the column only after
    // edtRecebimentoExit has found the receipt. The two invoice number edits below work in the
    // same way.
    edtRecebimento = recebimento.layout().field(QStringLiteral("Aviso de Recebimento"), QStringLiteral("edtRecebimento"), new QLineEdit);
    edtTerceiro_Recebimento = mostrado(recebimento, "edtTerceiro_Recebimento", "Terceiro");
    edtEmissao_Recebimento = mostrado(recebimento, "edtEmissao_Recebimento", "Emissão");
    edtValor_Recebimento = mostrado(recebimento, "edtValor_Recebimento", "Valor");

    auto nota = form.group(QStringLiteral("gbNota_Fiscal"), QStringLiteral("Nota Fiscal Emitida Empresa Atual")).row();
    gbNota_Fiscal = findChild<QGroupBox *>(QStringLiteral("gbNota_Fiscal"));
    edtNota_Fiscal = nota.layout().field(QStringLiteral("Nota Fiscal"), QStringLiteral("edtNota_Fiscal"), new QLineEdit);
    edtTerceiro_Nota_Fiscal = mostrado(nota, "edtTerceiro_Nota_Fiscal", "Terceiro");
    edtEmissao_Nota_Fiscal = mostrado(nota, "edtEmissao_Nota_Fiscal", "Emissão");
    edtValor_Nota_Fiscal = mostrado(nota, "edtValor_Nota_Fiscal", "Valor");

    auto filial = form.group(QStringLiteral("gbFilial"), QStringLiteral("Nota Fiscal Emitida em Filial e Não Recebida na Empresa Atual")).row();
    gbFilial = findChild<QGroupBox *>(QStringLiteral("gbFilial"));
    dblkpFilial_ID_Empresa = filial.lookup({"Filial_ID_Empresa", "Filial da Nota Fiscal", FT::Integer}, cdsPG_Filial,
                                           QStringLiteral("ID_Empresa"), QStringLiteral("Nome_Fantasia_Empresa"));
    edtFilial_Nota_Fiscal = filial.layout().field(QStringLiteral("Nota Fiscal"), QStringLiteral("edtFilial_Nota_Fiscal"), new QLineEdit);
    edtEmissao_Filial = mostrado(filial, "edtEmissao_Filial", "Emissão");
    edtValor_Filial = mostrado(filial, "edtValor_Filial", "Valor");

    auto processo = form.group(QStringLiteral("gbProcesso"), QStringLiteral("Processos Judiciais/Fiscais ou Documento de Arrecadação"));
    gbProcesso = findChild<QGroupBox *>(QStringLiteral("gbProcesso"));
    auto linha = processo.row();
    QWidget *doc = linha.edit({"InfAdic_Numero_Doc_Arrecadacao", "Número do Documento de Arrecadação", FT::String});
    QWidget *num = linha.edit({"InfAdic_Numero_Processo", "Número do Processo", FT::String});
    // The two lists run in parallel: choosing "1- Justiça Federal" stores "1". A new option needs
    // an entry at the same position in both.
    dbcbInfAdic_Indicador_de_Origem =
        linha.control({"InfAdic_Indicador_de_Origem", "Indicador de Origem", FT::FixedString}, QStringLiteral("dbcb"), new vx::DBComboBox);
    // The column keeps the line's first character.
    dbcbInfAdic_Indicador_de_Origem->setItems(
        {QStringLiteral("0- Sefaz"), QStringLiteral("1- Justiça Federal"), QStringLiteral("2- Justiça Estadual"), QStringLiteral("9- Outros")},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")});
    QWidget *resumida = processo.edit({"InfAdic_Descricao_Resumida", "Descrição Resumida", FT::String});
    QWidget *complementar = processo.edit({"InfAdic_Descricao_Complementar", "Descrição Complementar", FT::String});
    form.stretch();

    vx::onFocusOut(edtRecebimento, [this] { edtRecebimentoExit(); });
    vx::onFocusOut(edtNota_Fiscal, [this] { edtNota_FiscalExit(); });
    vx::onFocusOut(edtFilial_Nota_Fiscal, [this] { edtFilial_Nota_FiscalExit(); });
    // The five inputs share one handler, since text in any one of them is enough to make this
    // group the item's source.
    for (QWidget *w : {doc, num, static_cast<QWidget *>(dbcbInfAdic_Indicador_de_Origem), resumida, complementar})
        vx::onFocusOut(w, [this] { Processo_Exit(); });
    // A branch invoice number means nothing without its branch, so the number edit opens only once
    // a company with an id of 1 or more is chosen.
    dblkpFilial_ID_Empresa->onChange = [this] {
        edtFilial_Nota_Fiscal->setEnabled(cdsLF_Apuracao_Item.fieldByName(QStringLiteral("Filial_ID_Empresa"))->asInteger() >= 1);
    };
    // The number edits and their companions are not bound to the dataset, so every move to another
    // row has to refill them. The handlers are set after the controls are built because they use
    // those pointers.
    cdsLF_Apuracao_Item.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Vinculos(); };
    cdsLF_Apuracao_Item.onNewRecord = [this](vx::ClientDataSet &) { Novo_Item(); };
    Habilitar_Entradas(false);

    // Opens with zero keys, which FormShow treats as not given. The real assessment and type are
    // known only when the window is shown, and the query is replaced there.
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao_Item"),
                   QStringLiteral("Select * From LF_Apuracao_Item  Where ID_LF_Apuracao = 0   and ID_Tipo_Apuracao_Item = 0"));
}

void TfrmLF_Apuracao_Item::FormShow()
{
    // The opener passes the assessment and the item type as properties of the window. They are
    // taken before anything else because every query below is built from them. Without a positive
    // assessment id the window keeps the constructor's zero-key query.
    vx::takeProperty(this, "ID_LF_Apuracao", ID_LF_Apuracao);
    vx::takeProperty(this, "Tipo_de_Apuracao", Tipo_de_Apuracao);
    TfrmPadraoCadastro::FormShow();
    if (ID_LF_Apuracao <= 0)
        return;
    // Both conditions matter: an assessment holds items of several types, and this window lists
    // only those of the type it was opened for.
    Sentenca_SQL_Padrao = QStringLiteral("Select * From LF_Apuracao_Item  Where ID_LF_Apuracao = ") + vx::sqlNumber(ID_LF_Apuracao)
        + QStringLiteral("   and ID_Tipo_Apuracao_Item = ") + vx::sqlNumber(Tipo_de_Apuracao);
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsLF_Tipo_Apuracao_Item,
                   QStringLiteral("Select *  From LF_Tipo_Apuracao_Item Where ID_Tipo_Apuracao_Item = ") + vx::sqlNumber(Tipo_de_Apuracao));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The companies of the current company's group, without the current one. With companies 1, 2
    // and 3 in a group and 2 current, the list offers 1 and 3. The current company's own invoices
    // belong in the Nota Fiscal group.
    Reabrir_Tabela(cdsPG_Filial, QStringLiteral("Select * From PG_Empresa A Where A.ID_Empresa in (Select ID_Empresa From PG_Empresa Where "
                                                "ID_Empresa_Grupo = (Select ID_Empresa_Grupo From PG_Empresa Where ID_Empresa = ")
                                     + empresa + QStringLiteral("))   and A.ID_Empresa <> ") + empresa);
    Reabrir_Tabela(cdsLF_Apuracao_Item, Sentenca_SQL_Atual);
    const QVariant tipo = Converter_Texto_em_Variant(Select_Generico_Valor_SLF(
        QStringLiteral("Select ID_Tipo_Apuracao  From LF_Apuracao A  Where ID_LF_Apuracao = ") + vx::sqlNumber(ID_LF_Apuracao)));
    // Despite its name, the flag depends only on the assessment's type: it is true for type 1 and
    // false for any other value, including text that does not convert to a number. It decides both
    // what is enabled here and what btnconfirmarClick demands.
    Estado_do_Cliente_Exige_Preenchimento_de_Codigo_de_Ajuste_de_ICMS = tipo.toString().toLongLong() == 1;
    const bool icms = Estado_do_Cliente_Exige_Preenchimento_de_Codigo_de_Ajuste_de_ICMS;
    dbedtCodigo_de_Ajuste_Lancto->setEnabled(icms);
    for (QGroupBox *g : {gbRecebimento, gbNota_Fiscal, gbFilial, gbProcesso})
        g->setEnabled(icms);
    // Called once more after the reopening, so that the unbound edits match the current row, or
    // are blank when the assessment has no items of this type.
    Mostrar_Vinculos();
}

// Switches the inputs that follow the insert, edit, cancel and confirm buttons. Enabling a widget
// inside a disabled group box has no effect in Qt, so for assessments other than type 1 the
// document inputs stay closed even when this is called with true.
void TfrmLF_Apuracao_Item::Habilitar_Entradas(bool Sim)
{
    for (QWidget *w : {static_cast<QWidget *>(edtRecebimento), static_cast<QWidget *>(edtNota_Fiscal),
                       static_cast<QWidget *>(edtFilial_Nota_Fiscal), static_cast<QWidget *>(dblkpFilial_ID_Empresa)})
        w->setEnabled(Sim);
    dblkpID_Tipo_Apuracao_Item->setEnabled(Sim);
}

void TfrmLF_Apuracao_Item::Novo_Item()
{
    // The next number is the highest one of the assessment plus one: after item 7 comes 8, and the
    // first item gets 1 because IsNull turns the missing maximum into 0. The type is not part of
    // the filter, so items of all types share one sequence within the assessment.
    const QString ultimo = Select_Generico_Valor_SLF(
        QStringLiteral("Select IsNull(Max(ID_LF_Apuracao_Item), 0) as Ultimo From LF_Apuracao_Item  Where ID_LF_Apuracao = ")
        + vx::sqlNumber(ID_LF_Apuracao));
    cdsLF_Apuracao_Item.fieldByName(QStringLiteral("ID_LF_Apuracao"))->setAsInteger(ID_LF_Apuracao);
    cdsLF_Apuracao_Item.fieldByName(QStringLiteral("ID_LF_Apuracao_Item"))->setAsInteger(ultimo.trimmed().toLongLong() + 1);
    // Without its type the item would belong to no line of the book.
    cdsLF_Apuracao_Item.fieldByName(QStringLiteral("ID_Tipo_Apuracao_Item"))->setAsInteger(Tipo_de_Apuracao);
}

void TfrmLF_Apuracao_Item::btnIncluirClick()
{
    Habilitar_Entradas(true);
    TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmLF_Apuracao_Item::btnAlterarClick()
{
    Habilitar_Entradas(true);
    TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmLF_Apuracao_Item::btnCancelarClick()
{
    Habilitar_Entradas(false);
    TfrmPadraoCadastro::btnCancelarClick();
}

void TfrmLF_Apuracao_Item::btnconfirmarClick()
{
    // The checks below read the dataset's fields, not the widgets, so this step comes first; when
    // it fails, nothing is checked or saved.
    if (!Gravar_Controle_Atual())
        return;
    const auto inteiro = [this](const char *c) { return cdsLF_Apuracao_Item.fieldByName(QString::fromLatin1(c))->asInteger(); };
    const auto texto = [this](const char *c) { return cdsLF_Apuracao_Item.fieldByName(QString::fromLatin1(c))->asString().trimmed(); };
    if (Estado_do_Cliente_Exige_Preenchimento_de_Codigo_de_Ajuste_de_ICMS) {
        if (inteiro("Codigo_de_Ajuste_Lancto") <= 0) {
            vx::information(QStringLiteral("Favor Preencher o Código de Ajuste de Lançamento e de Apuração de Imposto!!!"));
            return;
        }
        // A document counts only with its whole key: the receipt by its number, an invoice by
        // series and number, a branch invoice by company, series and number. Invoice 120 with
        // series 0, for example, does not count, and the process texts are then required.
        const bool documento = inteiro("ID_Recebimento") > 0 || (inteiro("ID_Serie") > 0 && inteiro("ID_Nota_Fiscal") > 0)
            || (inteiro("Filial_ID_Empresa") > 0 && inteiro("Filial_ID_Serie") > 0 && inteiro("Filial_ID_Nota_Fiscal") > 0);
        // Without a document, the short description, the origin and the long description must all
        // be filled. The process number and the collection document number may stay empty.
        if (!documento
            && (texto("InfAdic_Descricao_Resumida").isEmpty() || texto("InfAdic_Indicador_de_Origem").isEmpty()
                || texto("InfAdic_Descricao_Complementar").isEmpty())) {
            vx::information(QStringLiteral("Favor preencher completamente um dos Grupos de Informações!!!"));
            return;
        }
    }
    Habilitar_Entradas(false);
    TfrmPadraoCadastro::btnconfirmarClick();
    // Still editing after the base class has handled the confirmation means the record was not
    // closed, so the inputs are opened again for the user to correct it and retry.
    if (Editando())
        Habilitar_Entradas(true);
}

// Keeps an item tied to a single source: every group but the one kept loses both its displayed
// texts and its columns. It writes to the dataset, so it must run only while the row is being
// edited; each caller checks Editando() first.
void TfrmLF_Apuracao_Item::Limpar_Outros_Grupos(Grupo Mantido)
{
    const auto limpar = [this](std::initializer_list<const char *> colunas) {
        for (const char *c : colunas)
            cdsLF_Apuracao_Item.fieldByName(QString::fromLatin1(c))->clear();
    };
    if (Mantido != Recebimento) {
        for (QLineEdit *e : {edtRecebimento, edtTerceiro_Recebimento, edtEmissao_Recebimento, edtValor_Recebimento})
            e->clear();
        limpar({"ID_Recebimento"});
    }
    if (Mantido != Nota_Fiscal) {
        for (QLineEdit *e : {edtNota_Fiscal, edtTerceiro_Nota_Fiscal, edtEmissao_Nota_Fiscal, edtValor_Nota_Fiscal})
            e->clear();
        limpar({"ID_Serie", "ID_Nota_Fiscal"});
    }
    // The branch itself is cleared with the invoice keys, so the lookup empties along with the
    // number.
    if (Mantido != Filial) {
        for (QLineEdit *e : {edtFilial_Nota_Fiscal, edtEmissao_Filial, edtValor_Filial})
            e->clear();
        limpar({"Filial_ID_Empresa", "Filial_ID_Serie", "Filial_ID_Nota_Fiscal"});
    }
    // Only columns are cleared here, because the inputs of this group are bound to them and have
    // no separate text to empty.
    if (Mantido != Processo)
        limpar({"InfAdic_Numero_Doc_Arrecadacao", "InfAdic_Numero_Processo", "InfAdic_Indicador_de_Origem", "InfAdic_Descricao_Resumida",
                "InfAdic_Descricao_Complementar"});
}

void TfrmLF_Apuracao_Item::edtRecebimentoExit()
{
    // Merely tabbing through an empty or zero number must not touch the item; without this check
    // it would wipe the source already chosen in another group.
    if (!Editando() || !numero_informado(edtRecebimento))
        return;
    const qint64 numero = edtRecebimento->text().trimmed().toLongLong();
    // The row comes back in the order of the select: name, issue date, total. Fewer than three
    // values means no receipt was found, and then the typed number is not stored.
    const Vetor_Dinamico_Padrao r = Select_Generico_Linha_SCO(
        QStringLiteral("Select B.Razao_Social,        A.Data_Emissao_NF_Receb, A.Valor_Total_NF_Receb  From CO_Recebimento A, PG_Terceiro B "
                       "Where B.ID_Terceiro = A.ID_Terceiro    and A.ID_Recebimento = ")
        + vx::sqlNumber(numero));
    if (r.size() < 3) {
        vx::information(QStringLiteral("Recebimento não localizado"));
    } else {
        edtTerceiro_Recebimento->setText(r[0].trimmed());
        edtEmissao_Recebimento->setText(data_texto(r[1]));
        edtValor_Recebimento->setText(valor(r[2]));
        cdsLF_Apuracao_Item.fieldByName(QStringLiteral("ID_Recebimento"))->setAsInteger(numero);
    }
    Limpar_Outros_Grupos(Recebimento);
}

void TfrmLF_Apuracao_Item::edtNota_FiscalExit()
{
    if (!Editando() || !numero_informado(edtNota_Fiscal))
        return;
    // An invoice number alone does not say which series it belongs to, so the user picks the
    // invoice in a window that starts from the typed number and returns the series too. The picker
    // lives on the stack, and its selection is read after the modal call returns.
    TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura picker(this);
    picker.ID_Nota_Fiscal_Informada = edtNota_Fiscal->text().trimmed().toLongLong();
    vx::showModal(picker);
    // The selected id stays at zero or below when nothing was picked; in that case neither the
    // texts nor the keys of this group are written.
    if (picker.ID_Nota_Fiscal_Selecionada > 0) {
        edtNota_Fiscal->setText(QString::number(picker.ID_Nota_Fiscal_Selecionada));
        edtEmissao_Nota_Fiscal->setText(vx::dateToStr(picker.Data_Emissao_NF_Fat_Selecionada.date()));
        edtTerceiro_Nota_Fiscal->setText(picker.Razao_Social_Terceiro_Selecionado);
        edtValor_Nota_Fiscal->setText(vx::formatFloat(QStringLiteral("###,###,##0.00"), picker.Valor_Total_Faturamento));
        cdsLF_Apuracao_Item.fieldByName(QStringLiteral("ID_Serie"))->setAsInteger(picker.ID_Serie_Nota_Fiscal_Selecionada);
        cdsLF_Apuracao_Item.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->setAsInteger(picker.ID_Nota_Fiscal_Selecionada);
    }
    Limpar_Outros_Grupos(Nota_Fiscal);
}

// Works like edtNota_FiscalExit, but searches the invoices of the chosen branch and shows no third
// party. Habilitar_Entradas opens the number edit without looking at the branch, so the branch is
// checked again here.
void TfrmLF_Apuracao_Item::edtFilial_Nota_FiscalExit()
{
    if (!Editando() || !numero_informado(edtFilial_Nota_Fiscal))
        return;
    TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura picker(this);
    picker.ID_Empresa = cdsLF_Apuracao_Item.fieldByName(QStringLiteral("Filial_ID_Empresa"))->asInteger();
    picker.ID_Nota_Fiscal_Informada = edtFilial_Nota_Fiscal->text().trimmed().toLongLong();
    // No branch chosen: the picker would list the current company's invoices.
    if (picker.ID_Empresa <= 0)
        return;
    vx::showModal(picker);
    if (picker.ID_Nota_Fiscal_Selecionada > 0) {
        edtFilial_Nota_Fiscal->setText(QString::number(picker.ID_Nota_Fiscal_Selecionada));
        edtEmissao_Filial->setText(vx::dateToStr(picker.Data_Emissao_NF_Fat_Selecionada.date()));
        edtValor_Filial->setText(vx::formatFloat(QStringLiteral("###,###,##0.00"), picker.Valor_Total_Faturamento));
        cdsLF_Apuracao_Item.fieldByName(QStringLiteral("Filial_ID_Serie"))->setAsInteger(picker.ID_Serie_Nota_Fiscal_Selecionada);
        cdsLF_Apuracao_Item.fieldByName(QStringLiteral("Filial_ID_Nota_Fiscal"))->setAsInteger(picker.ID_Nota_Fiscal_Selecionada);
    }
    Limpar_Outros_Grupos(Filial);
}

void TfrmLF_Apuracao_Item::Processo_Exit()
{
    if (!Editando())
        return;
    // The first column with text settles it: the other groups are cleared once and the loop ends.
    // When all five are empty nothing happens, so passing through this group keeps a document
    // already linked.
    for (const char *c : {"InfAdic_Numero_Doc_Arrecadacao", "InfAdic_Numero_Processo", "InfAdic_Indicador_de_Origem", "InfAdic_Descricao_Resumida",
                          "InfAdic_Descricao_Complementar"})
        if (!cdsLF_Apuracao_Item.fieldByName(QString::fromLatin1(c))->asString().trimmed().isEmpty()) {
            Limpar_Outros_Grupos(Processo);
            return;
        }
}

// Rebuilds the displayed texts from the stored keys, the reverse of the exit handlers. It changes
// widgets only and never the dataset, so it can run on every scroll, outside edit mode too.
void TfrmLF_Apuracao_Item::Mostrar_Vinculos()
{
    // Everything is emptied first: a row without links, or one whose document is no longer found,
    // would otherwise keep showing the texts of the row before it.
    for (QLineEdit *e : {edtRecebimento, edtTerceiro_Recebimento, edtEmissao_Recebimento, edtValor_Recebimento, edtNota_Fiscal,
                         edtTerceiro_Nota_Fiscal, edtEmissao_Nota_Fiscal, edtValor_Nota_Fiscal, edtFilial_Nota_Fiscal, edtEmissao_Filial,
                         edtValor_Filial})
        e->clear();
    if (!cdsLF_Apuracao_Item.active() || cdsLF_Apuracao_Item.isEmpty())
        return;
    const auto inteiro = [this](const char *c) { return cdsLF_Apuracao_Item.fieldByName(QString::fromLatin1(c))->asInteger(); };
    if (const qint64 receb = inteiro("ID_Recebimento"); receb > 0) {
        const Vetor_Dinamico_Padrao r = Select_Generico_Linha_SLF(
            QStringLiteral("Select B.Razao_Social,       A.Data_Emissao_NF_Receb, A.Valor_Total_NF_Receb  From CO_Recebimento A, PG_Terceiro B  "
                           "Where B.ID_Terceiro = A.ID_Terceiro    and A.ID_Recebimento = ")
            + vx::sqlNumber(receb));
        if (r.size() >= 3) {
            edtRecebimento->setText(QString::number(receb));
            edtTerceiro_Recebimento->setText(r[0].trimmed());
            edtEmissao_Recebimento->setText(data_texto(r[1]));
            edtValor_Recebimento->setText(valor(r[2]));
        }
    }
    // The invoice of the current company (a branch's of that branch): a number alone, without
    // a series, would otherwise show another company's invoice of the same number.
    const auto nota = [&](const char *serie, const char *numero, qint64 empresa, bool terceiro) {
        const QString colunas = QStringLiteral("A.Data_Emissao_NF_Fat , IsNull(A.Valor_Total_NF_Fat, 0) as Valor_Total_NF_Fat");
        // Asking for the third party puts the name in front and shifts the rest by one. With it
        // the row is name, date, total; without it, date, total. The callers' indexes and size
        // checks, 3 and 2, follow from this.
        QString sql = QStringLiteral("Select %1  From FA_Nota_Fiscal A, PG_Terceiro B  Where B.ID_Terceiro = A.ID_Terceiro ")
                          .arg(terceiro ? QStringLiteral("B.Razao_Social,        ") + colunas : colunas);
        // The series narrows the search only when the item has one; a stored zero would match no
        // proper series and hide the invoice.
        if (inteiro(serie) > 0)
            sql += QStringLiteral(" and A.ID_Serie = ") + vx::sqlNumber(inteiro(serie));
        sql += QStringLiteral("   and A.ID_Nota_Fiscal = ") + vx::sqlNumber(inteiro(numero)) + QStringLiteral("   and A.ID_Empresa = ")
            + vx::sqlNumber(empresa);
        return Select_Generico_Linha_SFA(sql);
    };
    if (inteiro("ID_Nota_Fiscal") > 0) {
        const Vetor_Dinamico_Padrao r = nota("ID_Serie", "ID_Nota_Fiscal", frmMain->Empresa_Atual, true);
        if (r.size() >= 3) {
            edtNota_Fiscal->setText(QString::number(inteiro("ID_Nota_Fiscal")));
            edtTerceiro_Nota_Fiscal->setText(r[0].trimmed());
            edtEmissao_Nota_Fiscal->setText(data_texto(r[1]));
            edtValor_Nota_Fiscal->setText(valor(r[2]));
        }
    }
    if (inteiro("Filial_ID_Nota_Fiscal") > 0) {
        // The company comes from the item's own branch column, not from the current company, and
        // the name is left out because this group has no edit for it.
        const Vetor_Dinamico_Padrao r = nota("Filial_ID_Serie", "Filial_ID_Nota_Fiscal", inteiro("Filial_ID_Empresa"), false);
        if (r.size() >= 2) {
            edtFilial_Nota_Fiscal->setText(QString::number(inteiro("Filial_ID_Nota_Fiscal")));
            edtEmissao_Filial->setText(data_texto(r[0]));
            edtValor_Filial->setText(valor(r[1]));
        }
    }
}

void TfrmLF_Apuracao_Item::done(int result)
{
    // Leaves the flag as a property on the window before it closes, so that the code that opened
    // it can read it afterwards, whatever the result was.
    setProperty("Estado_do_Cliente_Exige_Preenchimento_de_Codigo_de_Ajuste_de_ICMS",
                Estado_do_Cliente_Exige_Preenchimento_de_Codigo_de_Ajuste_de_ICMS);
    TfrmPadraoCadastro::done(result);
}

void registerWindows_UfrmLF_Apuracao_Item()
{
    // The text is the name by which other windows ask the registry for this one, so it must stay
    // the same as the name they use.
    vx::registerWindow<TfrmLF_Apuracao_Item>(QStringLiteral("TfrmLF_Apuracao_Item"));
}
