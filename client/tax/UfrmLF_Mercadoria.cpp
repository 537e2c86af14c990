/*
 * Builds and drives the edit window of the merchandise tax book on top of TfrmPadraoCadastro,
 * whose insert, edit, confirm and cancel steps it extends. The constructor opens the lists,
 * declares the fields, lays out the form and opens cdsLF_Mercadoria without rows; btnFiltrarClick
 * later swaps in the select made by the search dialog. Inputs bound through Ds_padrao belong to
 * the row's fields, but the document type, the status and the third party's name are unbound, so
 * cdsLF_MercadoriaAfterScroll has to fill them. Status changes go through Mudar_Status and stay in
 * the row being edited until it is confirmed.
 */
#include "client/tax/UfrmLF_Mercadoria.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/tax/Listas_Livros_Fiscais.h"
#include "client/tax/UfrmLF_Mercadoria_Procura.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace SM = vx::domain::Status_Mercadoria;

// The part after the semicolon formats negative amounts, which puts the minus before the currency
// sign instead of between the sign and the digits.
const QString kValor = QStringLiteral("\"R$ \"#,##0.00;-\"R$ \"#,##0.00");
const QString kAliquota = QStringLiteral("#,##0.00;- #,##0.00");

// The widths the window opens with: its own, and with the extended mode's right-hand area.
constexpr int kLargura = 542;
constexpr int kLargura_Estendida = 705;

} // namespace

// The order of the steps matters: the mode is read before the fields because their flags and the
// right-hand area depend on it, the dataset handlers are set before the table opens, and the last
// call brings the unbound controls in line with the empty start.
TfrmLF_Mercadoria::TfrmLF_Mercadoria(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmLF_Mercadoria"));
    setWindowTitle(QStringLiteral("Livros Fiscais de Entrada e Saída de Mercadorias"));
    Atalhos_Somente_Habilitados = true;
    Modo_Estendido = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Livros_Fiscais_Modo_Estendido, false);
    Abrir_Tabela(cdsLF_Status_Mercadoria, QStringLiteral("SLF"), QStringLiteral("dspLF_Status_Mercadoria"),
                 QStringLiteral("Select * From LF_Status_Mercadoria"));
    Abrir_Tabela(cdsPG_Especie, QStringLiteral("Geral"), QStringLiteral("dspPG_Especie"),
                 QStringLiteral("Select ID_Especie, Descricao_Resu_Especie, Descricao_Especie From PG_Especie"));
    Abrir_Listas_Livro_Fiscal(cdsPG_Entrada_Saida, cdsPG_Pais, cdsPG_Estado);

    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnPG_Terceiro = bar.button(QStringLiteral("btnPG_Terceiro"), QStringLiteral("cliente"), QStringLiteral("Cadastro de Terceiros"),
                                [this] { btnPG_TerceiroClick(); });
    btnDocumento_Fiscal = bar.button(QStringLiteral("btnDocumento_Fiscal"), QStringLiteral("nota_fiscal"), QStringLiteral("Documento Fiscal"),
                                     [this] { btnDocumento_FiscalClick(); });

    // ---- The fields, in the table's order (the grid's and the filter's); the labels are the
    // grid's headings, the form's captions are laid out below.
    using FT = vx::FieldType;
    auto form = Formulario(cdsLF_Mercadoria);
    // The duplicate number and the alternative values are declared in both modes; only this flag
    // differs, Optional in the extended mode and Hidden outside it.
    const unsigned estendido = Modo_Estendido ? vx::Optional : vx::Hidden;
    form.field({"ID_LF_Mercadoria", "Registro", FT::AutoInc, 0, vx::ReadOnly | vx::Hidden});
    // Required, yet no input on the form page carries it: onNewRecord below fills it for a new
    // row.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required});
    form.field({"ID_Terceiro", "Terceiro", FT::Integer});
    form.field({"Serie_Documento", "Série do Documento", FT::String});
    form.field({"Numero_Documento", "Nr. Documento", FT::Integer});
    form.field({"Tipo_de_Documento", "Tipo de Documento", FT::FixedString, 0, vx::Required});
    form.field({"NF_Serie", "Série da Nota Fiscal", FT::String});
    form.field({"NF_Numero", "Nota Fiscal", FT::Integer, 0, vx::Required});
    form.field({"NF_Numero_Duplicacao", "Nota Fiscal Duplicada", FT::Integer, 0, estendido});
    form.field({"ID_Especie", "Espécie", FT::Integer, 0, vx::Required});
    form.field({"Data_de_Emissao", "Data de Emissão", FT::DateTime});
    form.field({"Data_de_Entrada_ou_Saida", "Data de Entrada ou Saída", FT::DateTime, 0, vx::Required});
    form.field({"Data_Entrada_Saida_Original", "Entrada ou Saída Orignal", FT::DateTime});
    form.field({"CFOP_NF", "CFOP", FT::String, 0, vx::Required});
    form.field({"ID_Entrada_Saida", "Natureza de Operação", FT::Integer});
    form.field({"Aliquota_ICMS", "Alíquota de ICMS", FT::BCD})->setDisplayFormat(kAliquota);
    form.field({"ID_Pais_LF", "País", FT::Integer});
    form.field({"Codigo_Estado_LF", "UF", FT::Integer});
    form.field({"Valor_Total_NF", "Valor Total da NF", FT::BCD})->setDisplayFormat(kValor);
    // This array serves twice: combined with partes it names sixteen fields, from ICMS_Base to
    // COFINS_Outros, and its order also places the four tax groups on the form page further down.
    const char *const impostos[] = {"ICMS", "IPI", "PIS", "COFINS"};
    const char *const partes[][2] = {{"Base", "Base"}, {"Valor", "Valor"}, {"Isento", "Isento"}, {"Outros", "Outros"}};
    for (const char *imposto : impostos)
        for (const auto &parte : partes)
            form.field({QStringLiteral("%1_%2").arg(QLatin1String(imposto), QLatin1String(parte[0])),
                        QStringLiteral("%1 %2").arg(QLatin1String(imposto), QString::fromUtf8(parte[1])), FT::BCD})
                ->setDisplayFormat(kValor);
    // Each line holds the field name, the short caption used inside the alternative values group,
    // and the longer heading that tells the field apart from the normal one in the grid and the
    // filter.
    const char *const alternativos[][3] = {{"Alternativo_ICMS_Base", "Base do ICMS", "Base do ICMS Alternativa"},
                                           {"Alternativo_ICMS_Valor", "Valor do ICMS", "Valor do ICMS Alternativo"},
                                           {"Alternativo_IPI_Base", "Base do IPI", "Base do IPI Alternativa"},
                                           {"Alternativo_IPI_Valor", "Valor do IPI", "Valor do IPI Alternativo"}};
    for (const auto &a : alternativos)
        form.field({QString::fromLatin1(a[0]), QString::fromUtf8(a[2]), FT::BCD, 0, estendido})->setDisplayFormat(kValor);
    form.field({"Observacao", "Observação", FT::String});
    form.field({"Observacao_Valor", "Observação Valor", FT::BCD})->setDisplayFormat(kValor);
    form.field({"ID_Status_Mercadoria", "Status", FT::Integer, 0, vx::Required});

    // ---- The form page: the book's own area on the left, the extended mode's on the right.
    auto areas = form.layout().row();
    vx::FormBuilder esquerda(areas.add<QWidget>(QStringLiteral("pnlLivro_Fiscal")));
    // These helpers bind an input to Ds_padrao and name the control after its field, so "NF_Serie"
    // gives edtNF_Serie. The field name has to match one declared above.
    const auto edit = [this](vx::FormBuilder &b, const char *campo, const QString &rotulo) {
        return b.field(rotulo, QStringLiteral("edt") + QLatin1String(campo), new vx::DBEdit(&Ds_padrao, QString::fromLatin1(campo)));
    };
    const auto valor = [this](vx::FormBuilder &b, const QString &campo, const QString &rotulo) {
        auto *e = b.field(rotulo, QStringLiteral("edt") + campo, new vx::DBCalcEdit(&Ds_padrao, campo));
        e->setDisplayFormat(kValor);
        return e;
    };
    // Here campo is the row's field that stores the key, while chave is the key column in the
    // list. They can differ: the country is stored in ID_Pais_LF but looked up by ID_Pais.
    const auto lista = [this](vx::FormBuilder &b, const char *campo, const QString &rotulo, const QString &nome, vx::ClientDataSet &itens,
                              const char *chave, const char *mostrar) {
        auto *l = b.field(rotulo, nome, new vx::DBLookupComboBox(&Ds_padrao, QString::fromLatin1(campo)));
        l->setListSource(&itens);
        l->setLookupField(QString::fromLatin1(chave));
        l->setLookupDisplay(QString::fromLatin1(mostrar));
        return l;
    };
    const auto data = [this](vx::FormBuilder &b, const char *campo, const QString &rotulo) {
        return b.field(rotulo, QStringLiteral("edt") + QLatin1String(campo), new vx::DBDateEdit(&Ds_padrao, QString::fromLatin1(campo)));
    };

    auto documento = esquerda.row();
    edit(documento, "Serie_Documento", QStringLiteral("Série"));
    edit(documento, "Numero_Documento", QStringLiteral("Documento"));
    // Not bound to the row: cbTipo_de_DocumentoChange writes the choice into Tipo_de_Documento and
    // cdsLF_MercadoriaAfterScroll reads it back. The item order matters to both, 0 for an entry
    // and 1 for an exit. It starts disabled and is opened by btnIncluirClick.
    cbTipo_de_Documento = documento.field<QComboBox>(QStringLiteral("Tipo de Documento"), QStringLiteral("cbTipo_de_Documento"));
    cbTipo_de_Documento->addItems({QStringLiteral("Entrada"), QStringLiteral("Saída")});
    cbTipo_de_Documento->setEnabled(false);
    documento.stretch();
    auto status = esquerda.row();
    // Made without a data source on purpose of display: Mostrar_Status can then show a status
    // other than the stored one without changing the row.
    dblkpID_Status_Mercadoria = status.field(QStringLiteral("Status"), QStringLiteral("dblkpID_Status_Mercadoria"), new vx::DBLookupComboBox());
    dblkpID_Status_Mercadoria->setListSource(&cdsLF_Status_Mercadoria);
    dblkpID_Status_Mercadoria->setLookupField(QStringLiteral("ID_Status_Mercadoria"));
    dblkpID_Status_Mercadoria->setLookupDisplay(QStringLiteral("Descr_Status_Mercadoria"));
    dblkpID_Status_Mercadoria->setEnabled(false);
    status.stretch();
    auto nota = esquerda.row();
    edit(nota, "NF_Serie", QStringLiteral("Série"));
    edit(nota, "NF_Numero", QStringLiteral("Nota Fiscal"));
    lista(nota, "ID_Especie", QStringLiteral("Espécie"), QStringLiteral("dblkpID_Especie"), cdsPG_Especie, "ID_Especie", "Descricao_Resu_Especie");
    nota.stretch();
    auto datas = esquerda.row();
    data(datas, "Data_de_Emissao", QStringLiteral("Data de Emissão"));
    data(datas, "Data_de_Entrada_ou_Saida", QStringLiteral("Entrada ou Saída"));
    datas.stretch();
    auto original = esquerda.row();
    data(original, "Data_Entrada_Saida_Original", QStringLiteral("Entrada ou Saída Orignal"))->setEnabled(false);
    edit(original, "CFOP_NF", QStringLiteral("CFOP"));
    original.stretch();
    lista(esquerda, "ID_Entrada_Saida", QStringLiteral("Natureza de Operação"), QStringLiteral("dblkpID_Entrada_Saida"), cdsPG_Entrada_Saida,
          "ID_Entrada_Saida", "Descricao_Entrada_Saida");
    auto terceiro = esquerda.row();
    edtTerceiro = terceiro.field<QLineEdit>(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"));
    // The row stores only ID_Terceiro, and this box shows the name that goes with it. Typing is
    // blocked so that the name can't drift from the id.
    edtTerceiro->setReadOnly(true);
    edtTerceiro->setMinimumWidth(edtTerceiro->fontMetrics().averageCharWidth() * 40);
    btnProcura_Terceiro = terceiro.button(QStringLiteral("btnProcura_Terceiro"), QStringLiteral("..."), [this] { btnProcura_TerceiroClick(); });
    btnProcura_Terceiro->setAccessibleName(QStringLiteral("Procurar Terceiro"));
    btnProcura_Terceiro->setAutoDefault(false);
    terceiro.stretch();
    auto totais = esquerda.row();
    vx::DBCalcEdit *total = valor(totais, QStringLiteral("Valor_Total_NF"), QStringLiteral("Valor Total da Nota Fiscal"));
    QFont negrito = total->font();
    negrito.setBold(true);
    total->setFont(negrito);
    totais.field(QStringLiteral("Alíquota de ICMS"), QStringLiteral("edtAliquota_ICMS"), new vx::DBCalcEdit(&Ds_padrao, QStringLiteral("Aliquota_ICMS")))
        ->setDisplayFormat(kAliquota);
    totais.label(QStringLiteral("lblPercentual"), QStringLiteral("%"));
    totais.stretch();
    for (int linha = 0; linha < 2; ++linha) {
        auto grupos = esquerda.row();
        for (int coluna = 0; coluna < 2; ++coluna) {
            // The index walks impostos two per line: linha 1 and coluna 0 give 2, which is PIS,
            // and the inner loop then binds PIS_Base, PIS_Valor, PIS_Isento and PIS_Outros.
            const QString imposto = QLatin1String(impostos[linha * 2 + coluna]);
            auto grupo = grupos.group(QStringLiteral("gb") + imposto, imposto);
            for (const auto &parte : partes)
                valor(grupo, imposto + QLatin1Char('_') + QLatin1String(parte[0]), QString::fromUtf8(parte[1]));
        }
        grupos.stretch();
    }
    auto observacao = esquerda.row();
    edit(observacao, "Observacao", QStringLiteral("Observação"));
    valor(observacao, QStringLiteral("Observacao_Valor"), QStringLiteral("Observação Valor"));
    observacao.stretch();
    dblkpPais = lista(esquerda, "ID_Pais_LF", QStringLiteral("País"), QStringLiteral("dblkpPais"), cdsPG_Pais, "ID_Pais", "Nome_Pais");
    dblkpPais->onChange = [this] { dblkpPaisChange(); };
    dblkpEstado = lista(esquerda, "Codigo_Estado_LF", QStringLiteral("UF"), QStringLiteral("dblkpEstado"), cdsPG_Estado, "Codigo_Estado", "Nome_Estado");
    auto botoes = esquerda.row();
    btnAtivar_NF = botoes.button(QStringLiteral("btnAtivar_NF"), QStringLiteral("Ativar N.F."), [this] { btnAtivar_NFClick(); });
    btnCancelar_NF = botoes.button(QStringLiteral("btnCancelar_NF"), QStringLiteral("Cancelar N.F."), [this] { btnCancelar_NFClick(); });
    botoes.stretch();
    esquerda.stretch();

    if (Modo_Estendido) {
        vx::FormBuilder direita(areas.add<QWidget>(QStringLiteral("pnlModo_Estendido")));
        btnDesativar_NF = direita.button(QStringLiteral("btnDesativar_NF"), QStringLiteral("Desativar Nota Fiscal"), [this] { btnDesativar_NFClick(); });
        edtNF_Numero_Duplicacao = edit(direita, "NF_Numero_Duplicacao", QStringLiteral("Nota Fiscal Duplicada"));
        // textChanged also fires when code replaces the text, not just on typing, so the handler
        // itself checks the dataset's state before it touches the status.
        QObject::connect(edtNF_Numero_Duplicacao, &QLineEdit::textChanged, this,
                         [this](const QString &texto) { vx::guarded([&] { edtNF_Numero_DuplicacaoChange(texto); }); });
        auto grupo = direita.group(QStringLiteral("gbValores_Alternativos"), QStringLiteral("Valores Alternativos"));
        // The builder call above hands back something to add fields to, not the box, so the box is
        // fetched by its object name. Both strings must stay the same, or the pointer is null when
        // setVisible is called below.
        gbValores_Alternativos = findChild<QGroupBox *>(QStringLiteral("gbValores_Alternativos"));
        for (const auto &a : alternativos)
            valor(grupo, QString::fromLatin1(a[0]), QString::fromUtf8(a[1]));
        gbValores_Alternativos->setVisible(false);
        direita.stretch();
    }
    areas.stretch();
    // Runs once the buttons are made. They come back only in btnAlterarClick, so a row being
    // browsed or newly inserted offers no status change.
    Esconder_Botoes_Status();

    // activated fires for a choice made by the user, not for setCurrentIndex, so
    // cdsLF_MercadoriaAfterScroll can select an item without the value being written back to the
    // row.
    QObject::connect(cbTipo_de_Documento, &QComboBox::activated, this, [this](int i) { vx::guarded([&] { cbTipo_de_DocumentoChange(i); }); });
    // A new row starts in the current company and active. The document type is left unset, so the
    // user has to pick it before the required field is filled.
    cdsLF_Mercadoria.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
        d.fieldByName(QStringLiteral("ID_Status_Mercadoria"))->setValue(vx::Value(qint64(SM::Ativa)));
    };
    cdsLF_Mercadoria.afterScroll = [this](vx::ClientDataSet &) { cdsLF_MercadoriaAfterScroll(); };
    // No rows until a search replaces the select.
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_Mercadoria"), QStringLiteral("Select *  From LF_Mercadoria  Where ID_Empresa = 0 "));
    // Called directly so that the unbound controls are set for the empty table whether or not
    // opening it raised the scroll event.
    cdsLF_MercadoriaAfterScroll();
}

// The alternative values box exists only in the extended mode, so the mode test also keeps a null
// pointer from being used.
void TfrmLF_Mercadoria::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    if (Modo_Estendido)
        gbValores_Alternativos->setVisible(true);
    // At least the book's widths; wider where the fields' values need it.
    resize(Modo_Estendido ? kLargura_Estendida : kLargura, height());
}

// The search replaces the base filter dialog; closed without a search, the rows stay.
void TfrmLF_Mercadoria::btnFiltrarClick()
{
    TfrmLF_Mercadoria_Procura procura(this);
    vx::showModal(procura);
    if (procura.sSQL_de_Retorno.trimmed().isEmpty())
        return;
    // The select is kept in Sentenca_SQL_Atual as well as run, so the window's current statement
    // matches the rows shown.
    Sentenca_SQL_Atual = procura.sSQL_de_Retorno;
    Reabrir_Tabela(cdsLF_Mercadoria, Sentenca_SQL_Atual);
    // The new rows may be another company document altogether, or none, so the type, name, state
    // list and status are filled again here.
    cdsLF_MercadoriaAfterScroll();
}

// The type combo opens only if the base step really started an edit. An existing row never gets it
// enabled through btnAlterarClick, so the type is chosen at insertion. The refresh afterwards
// clears what the unbound controls still show of the former row.
void TfrmLF_Mercadoria::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    cbTipo_de_Documento->setEnabled(Editando());
    cdsLF_MercadoriaAfterScroll();
}

// Offers the status changes that make sense for the row, leaving out the status it already has: a
// cancelled row gets the activate button and, in the extended mode, the deactivate one, while a
// duplicated row gets every button there is. The choice is made from the stored status as editing
// starts.
void TfrmLF_Mercadoria::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        return;
    const qint64 status = Inteiro("ID_Status_Mercadoria");
    btnAtivar_NF->setVisible(status != SM::Ativa);
    // This button is made in the extended mode only, so the pointer is null otherwise.
    if (btnDesativar_NF)
        btnDesativar_NF->setVisible(status != SM::Inativa);
    btnCancelar_NF->setVisible(status != SM::Cancelada);
}

// The years of both dates must be open in the accounting before the base confirm.
void TfrmLF_Mercadoria::btnconfirmarClick()
{
    // Gravar_Controle_Atual comes before the dates are read, and a false result stops the confirm
    // with the row still in edit.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    for (const char *campo : {"Data_de_Emissao", "Data_de_Entrada_ou_Saida"}) {
        const vx::Field *f = cdsLF_Mercadoria.fieldByName(QLatin1String(campo));
        // A null date has no year to test and is passed over; of the two, only
        // Data_de_Entrada_ou_Saida is declared Required.
        if (!f->isNull() && !Ano_da_Data_Disponivel(f->asDate())) {
            vx::information(QStringLiteral("Ano da Contabilidade não disponível"));
            return;
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // When the base reports that the update failed, the status buttons and the type combo stay as
    // they are, so the user can go on correcting the row.
    if (!Atualizacao_OK)
        return;
    Esconder_Botoes_Status();
    cbTipo_de_Documento->setEnabled(false);
}

// The base drops the edit first; only then does the refresh read the row, so the type, name and
// status go back to the stored values. Bound inputs don't need this, the unbound ones do.
void TfrmLF_Mercadoria::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Esconder_Botoes_Status();
    cbTipo_de_Documento->setEnabled(false);
    cdsLF_MercadoriaAfterScroll();
}

// Turns the combo's position into the stored letter, 0 into "E" and 1 into "S"; a negative
// position clears the field. Outside an edit or insert nothing is written.
void TfrmLF_Mercadoria::cbTipo_de_DocumentoChange(int Item)
{
    if (!cdsLF_Mercadoria.isEditing())
        return;
    vx::Field *tipo = cdsLF_Mercadoria.fieldByName(QStringLiteral("Tipo_de_Documento"));
    if (Item < 0)
        tipo->clear();
    else
        tipo->setAsString(Item == 0 ? QStringLiteral("E") : QStringLiteral("S"));
}

void TfrmLF_Mercadoria::btnAtivar_NFClick() { Mudar_Status(SM::Ativa); }

void TfrmLF_Mercadoria::btnDesativar_NFClick() { Mudar_Status(SM::Inativa); }

void TfrmLF_Mercadoria::btnCancelar_NFClick() { Mudar_Status(SM::Cancelada); }

// Typing a duplicate number marks an existing row duplicated, clearing it makes it active
// again; a new row keeps its status, and browsing changes nothing.
void TfrmLF_Mercadoria::edtNF_Numero_DuplicacaoChange(const QString &Texto)
{
    // Stricter than the isEditing test in Mudar_Status, which also lets an insert through. Without
    // it, scrolling to a row with another duplicate number would reach the status code as if the
    // user had typed. In an edit, "123" gives Duplicada and blanks alone give Ativa.
    if (cdsLF_Mercadoria.state() != vx::DataSetState::Edit)
        return;
    Mudar_Status(Texto.trimmed().isEmpty() ? SM::Ativa : SM::Duplicada);
}

// Brings what isn't bound to the row in line with it: type, third party's name, list of states and
// status. It runs as the dataset's scroll event and is also called after a reopen, insert or
// cancel. It must cope with a closed or empty dataset, since the constructor calls it before any
// search.
void TfrmLF_Mercadoria::cdsLF_MercadoriaAfterScroll()
{
    const bool vazia = !cdsLF_Mercadoria.active() || cdsLF_Mercadoria.isEmpty();
    const QString tipo = vazia ? QString() : Texto("Tipo_de_Documento");
    // A letter other than E or S, or no row at all, gives -1, which leaves the combo blank instead
    // of suggesting an entry.
    cbTipo_de_Documento->setCurrentIndex(tipo == QLatin1String("E") ? 0 : tipo == QLatin1String("S") ? 1 : -1);
    // An id of zero or less skips the query and empties the box; otherwise the name is asked for
    // each time this runs, so a scroll costs one select.
    const qint64 terceiro = vazia ? 0 : Inteiro("ID_Terceiro");
    edtTerceiro->setText(terceiro > 0 ? Select_Generico_Valor_SLF(QStringLiteral("Select Razao_Social  From PG_Terceiro  Where ID_Terceiro = ")
                                                                  + vx::sqlNumber(terceiro))
                                      : QString());
    // The states of the row's country, its state shown among them.
    Reabrir_Estados_do_Pais(cdsPG_Estado, vazia ? 0 : Inteiro("ID_Pais_LF"));
    Mostrar_Status();
}

void TfrmLF_Mercadoria::btnProcura_TerceiroClick()
{
    if (!cdsLF_Mercadoria.isEditing())
        return;
    // The search window passes its result as properties. One that was not set reads as 0, so
    // closing the search without a choice leaves the row as it was.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Terceiro_Grid"), this, {}, [&](QWidget &j) {
        const int escolhido = j.property("ID_Terceiro_Selecionado").toInt();
        if (escolhido <= 0)
            return;
        cdsLF_Mercadoria.fieldByName(QStringLiteral("ID_Terceiro"))->setValue(vx::Value(qint64(escolhido)));
        // The name comes from the search window because setting the id is not a scroll, and the
        // refresh that would look the name up isn't called here.
        edtTerceiro->setText(j.property("Razao_Social_Terceiro_Selecionado").toString());
    });
}

void TfrmLF_Mercadoria::btnPG_TerceiroClick()
{
    const qint64 terceiro = cdsLF_Mercadoria.active() && !cdsLF_Mercadoria.isEmpty() ? Inteiro("ID_Terceiro") : 0;
    // With a third party on the row, its register opens on that record alone, limited to the
    // current company. Without one the property isn't set and the window keeps its own select.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [terceiro](QWidget &w) {
        if (terceiro > 0)
            w.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = %1    and ID_Empresa = %2")
                                                    .arg(vx::sqlNumber(terceiro), vx::sqlNumber(frmMain->Empresa_Atual)));
    });
}

// An entry opens its receipt; an exit, and an entry the company invoiced itself (its series
// kept with the row), open the invoice.
void TfrmLF_Mercadoria::btnDocumento_FiscalClick()
{
    if (!cdsLF_Mercadoria.active() || cdsLF_Mercadoria.isEmpty())
        return;
    const QString tipo = Texto("Tipo_de_Documento"), serie = Texto("Serie_Documento");
    const qint64 numero = Inteiro("Numero_Documento");
    // The series decides for entries: an "E" row with an empty series goes to the receipt, while
    // "E" with series "1" falls through to the invoice, as an "S" row does with or without a
    // series.
    if (tipo == QLatin1String("E") && serie.isEmpty()) {
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento"), this,
                                            [numero](QWidget &w) { w.setProperty("ID_Numero_AR_a_Retornar", qlonglong(numero)); });
        return;
    }
    if (tipo != QLatin1String("E") && tipo != QLatin1String("S"))
        return;
    // The series is text on the row but a number for the invoice window; text that isn't a number
    // becomes 0.
    const int idSerie = int(vx::strToIntDef(serie, 0));
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal"), this, [&](QWidget &w) {
        w.setProperty("ID_Empresa", frmMain->Empresa_Atual);
        w.setProperty("ID_Serie", idSerie);
        w.setProperty("ID_Nota_Fiscal", qlonglong(numero));
    });
}

// Reloads the list of states as soon as another country is picked, without waiting for a scroll.
// An empty country is passed as 0, the same value used when there is no row.
void TfrmLF_Mercadoria::dblkpPaisChange()
{
    Reabrir_Estados_do_Pais(cdsPG_Estado, dblkpPais->isEmptyValue() ? 0 : dblkpPais->keyValue().toInt());
}

// The one place where a status is written after the row's creation. It sets the field only during
// an edit or insert, then refreshes the display, because the status combo doesn't follow the field
// by itself.
void TfrmLF_Mercadoria::Mudar_Status(int Status)
{
    if (!cdsLF_Mercadoria.isEditing())
        return;
    cdsLF_Mercadoria.fieldByName(QStringLiteral("ID_Status_Mercadoria"))->setValue(vx::Value(qint64(Status)));
    Mostrar_Status();
}

// The row's status; outside the extended mode an inactive or duplicated row shows as active.
void TfrmLF_Mercadoria::Mostrar_Status()
{
    // The emptiness test must come first, as there is no row to read a status from; a null key
    // blanks the combo.
    if (!cdsLF_Mercadoria.active() || cdsLF_Mercadoria.isEmpty()) {
        dblkpID_Status_Mercadoria->setKeyValue(vx::Value());
        return;
    }
    qint64 status = Inteiro("ID_Status_Mercadoria");
    if (!Modo_Estendido && (status == SM::Inativa || status == SM::Duplicada))
        status = SM::Ativa;
    // Only the display gets the replaced value. The field keeps its true status, so confirming
    // such a row doesn't activate it by accident.
    dblkpID_Status_Mercadoria->setKeyValue(vx::Value(status));
}

// Called from the constructor, after a successful confirm and after a cancel. The null test is for
// btnDesativar_NF, which is missing outside the extended mode.
void TfrmLF_Mercadoria::Esconder_Botoes_Status()
{
    for (QPushButton *b : {btnAtivar_NF, btnDesativar_NF, btnCancelar_NF})
        if (b)
            b->setVisible(false);
}

// Reads from the current row, so callers first make sure that there is one or that an edit is
// under way.
qint64 TfrmLF_Mercadoria::Inteiro(const char *Campo) const
{
    return cdsLF_Mercadoria.fieldByName(QLatin1String(Campo))->asInteger();
}

// Trimming matters because the document type is a fixed-length field: padding would defeat the
// comparisons with "E" and "S", and a series of blanks would not count as empty.
QString TfrmLF_Mercadoria::Texto(const char *Campo) const
{
    return cdsLF_Mercadoria.fieldByName(QLatin1String(Campo))->asString().trimmed();
}

void registerWindows_UfrmLF_Mercadoria()
{
    // The string is the key by which the registry opens the window, the way this file opens the
    // third party and invoice windows, so it must match what callers pass.
    vx::registerWindow<TfrmLF_Mercadoria>(QStringLiteral("TfrmLF_Mercadoria"));
}
