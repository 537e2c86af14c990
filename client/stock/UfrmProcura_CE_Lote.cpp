/*
 * Builds the lot search dialog and turns the filled fields into a single SQL text. The constructor
 * creates the widgets and opens the lot type list; the first show loads the product groups. Third
 * parties and qualities are picked in other windows, so their ids live in a hidden edit or in int
 * members while read-only edits show the matching descriptions. Filtering runs in a fixed order:
 * check that a criterion exists, split the typed lot into series and number, assemble the select,
 * then accept, which passes through done() and publishes the text as a property.
 */
#include "client/stock/UfrmProcura_CE_Lote.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Grupos_Produto.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace ProcuraLote {

vx::DBCalcEdit *numero(const QString &formato)
{
    auto *edit = new vx::DBCalcEdit;
    edit->setDisplayFormat(formato);
    edit->setDotAsComma(true);
    return edit;
}

QToolButton *reticencias(vx::FormBuilder &linha, const QString &nome, const QString &dica)
{
    auto *botao = linha.add<QToolButton>(nome, nullptr, dica);
    botao->setText(QStringLiteral("..."));
    return botao;
}

// Read-only because the text merely describes an id stored elsewhere; if it could be typed over,
// the description and the id used in the select would drift apart.
QLineEdit *somenteLeitura(vx::FormBuilder &linha, const QString &legenda, const QString &nome)
{
    auto *edit = linha.field<QLineEdit>(legenda, nome);
    edit->setReadOnly(true);
    return edit;
}

// Stores a value under a widget name without placing it in the layout. The dialog is its parent
// and deletes it. The explicit hide() matters, since Qt would otherwise show the child along with
// its parent.
QLineEdit *oculto(QWidget *dono, const QString &nome)
{
    auto *edit = vx::named(new QLineEdit(dono), nome);
    edit->hide();
    return edit;
}

// A dimension range filters only with both bounds above zero.
void faixa(QString &sentenca, const char *coluna, const vx::DBCalcEdit *inicial, const vx::DBCalcEdit *final_)
{
    // With 1 and 2 in the thickness edits this adds a condition Between 1 and 2 on the column;
    // with 1 and 0 it adds nothing, so zero stands for "not filled".
    const vx::Decimal de = inicial->value(), ate = final_->value();
    if (de > vx::Decimal() && ate > vx::Decimal())
        sentenca += QStringLiteral(" and A.%1 Between %2 and %3").arg(QString::fromLatin1(coluna), vx::sqlNumber(de), vx::sqlNumber(ate));
}

} // namespace ProcuraLote


TfrmProcura_CE_Lote::TfrmProcura_CE_Lote(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_CE_Lote"));
    setWindowTitle(QStringLiteral("Procura de Lotes"));
    vx::FormBuilder form(this);

    auto datas = form.group(QStringLiteral("grpData_Entrada"), QStringLiteral("Data de Entrada")).row();
    edtData_Inicial = datas.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = datas.field(QStringLiteral("Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);

    auto lote = form.row();
    edtLote = lote.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    // Qt applies this limit to setText() as well, so the text that edtLoteExit writes back is also
    // held to 7 characters.
    edtLote->setMaxLength(7);
    // Lets the dialog see the edit lose focus without subclassing QLineEdit; eventFilter() picks
    // the event up and calls edtLoteExit().
    edtLote->installEventFilter(this);
    edtLote_Fornecedor = lote.field<QLineEdit>(QStringLiteral("Lote Fornecedor"), QStringLiteral("edtLote_Fornecedor"));
    dblkTipo_Lote = lote.field(QStringLiteral("Tipo de Lote"), QStringLiteral("dblkTipo_Lote"), new vx::DBLookupComboBox);
    dblkTipo_Lote->setListSource(&cdsCE_Tipo_Lote);
    dblkTipo_Lote->setLookupField(QStringLiteral("ID_Tipo_Lote"));
    dblkTipo_Lote->setLookupDisplay(QStringLiteral("Descricao_Tipo_Lote"));
    // Both hidden edits are filled by edtLoteExit() from the visible lot text and read by
    // Montar_Sentenca(). Code that sets edtLote directly must call edtLoteExit() before building
    // the select.
    edtSerie_Lote = ProcuraLote::oculto(this, QStringLiteral("edtSerie_Lote"));
    edtID_Lote = ProcuraLote::oculto(this, QStringLiteral("edtID_Lote"));

    auto nota = form.group(QStringLiteral("grpNota_Fiscal"), QStringLiteral("Nota Fiscal")).row();
    // The series is entered in a numeric editor but compared as text in Montar_Sentenca(), whereas
    // the invoice number is compared as a number.
    edtSerie_NF = nota.field(QStringLiteral("Série NF"), QStringLiteral("edtSerie_NF"), ProcuraLote::numero(QStringLiteral("#0")));
    edtNumero_NF = nota.field(QStringLiteral("Número NF"), QStringLiteral("edtNumero_NF"), ProcuraLote::numero(QStringLiteral("#0")));

    auto fornecedor = form.group(QStringLiteral("grpFornecedor"), QStringLiteral("Fornecedor")).row();
    edtRazao_Social = ProcuraLote::somenteLeitura(fornecedor, QStringLiteral("Razão Social"), QStringLiteral("edtRazao_Social"));
    btnFornecedor = ProcuraLote::reticencias(fornecedor, QStringLiteral("btnFornecedor"), QStringLiteral("Fornecedor"));
    vx::onClick(btnFornecedor, [this] { btnFornecedorClick(); });
    edtID_Terceiro = ProcuraLote::oculto(this, QStringLiteral("edtID_Terceiro"));

    auto proprietario = form.group(QStringLiteral("grpProprietario_Lote"), QStringLiteral("Proprietário do Lote")).row();
    edtProprietario_Lote = ProcuraLote::somenteLeitura(proprietario, QStringLiteral("Razão Social"), QStringLiteral("edtProprietario_Lote"));
    btnProprietario_Lote = ProcuraLote::reticencias(proprietario, QStringLiteral("btnProprietario_Lote"), QStringLiteral("Proprietário do Lote"));
    vx::onClick(btnProprietario_Lote, [this] { btnProprietario_LoteClick(); });

    auto volume = form.group(QStringLiteral("grpVolume"), QStringLiteral("Volume Corrida Usina"));
    edtVolume_da_Usina_Mat_Terceiros = volume.add<QLineEdit>(QStringLiteral("edtVolume_da_Usina_Mat_Terceiros"), nullptr,
                                                             QStringLiteral("Volume Corrida Usina"));

    auto produto = form.group(QStringLiteral("grpProduto"), QStringLiteral("Produto"));
    dblkpGrupo_Produto = produto.field(QStringLiteral("Grupo do Produto"), QStringLiteral("dblkpGrupo_Produto"), new vx::DBLookupComboBox);
    dblkpGrupo_Produto->setListSource(&cdsCE_Grupo_Produto);
    dblkpGrupo_Produto->setLookupField(QStringLiteral("ID_Grupo_Produto"));
    dblkpGrupo_Produto->setLookupDisplay(QStringLiteral("Descricao_Grupo_Produto"));
    auto qualidade = produto.row();
    edtDescricao_Qualidade = ProcuraLote::somenteLeitura(qualidade, QStringLiteral("Qualidade"), QStringLiteral("edtDescricao_Qualidade"));
    btnBuscarQualidade = ProcuraLote::reticencias(qualidade, QStringLiteral("btnBuscarQualidade"), QStringLiteral("Qualidade"));
    vx::onClick(btnBuscarQualidade, [this] { btnBuscarQualidadeClick(); });
    auto inicial = produto.row();
    edtDescricao_Qualidade_Inicial =
        ProcuraLote::somenteLeitura(inicial, QStringLiteral("Qualidade Inicial"), QStringLiteral("edtDescricao_Qualidade_Inicial"));
    btnBuscarQualidade_Inicial = ProcuraLote::reticencias(inicial, QStringLiteral("btnBuscarQualidade_Inicial"), QStringLiteral("Qualidade Inicial"));
    vx::onClick(btnBuscarQualidade_Inicial, [this] { btnBuscarQualidade_InicialClick(); });

    auto dimensoes = form.group(QStringLiteral("grpDimensoes"), QStringLiteral("Dimensões"));
    // One row of the dimension table. The last two fields are addresses of the dialog's own widget
    // pointers, so the loop below can create each editor and store it in the right member.
    struct Faixa {
        const char *legenda, *nome, *formato;
        vx::DBCalcEdit **de, **ate;
    };
    const Faixa faixas[] = {
        {"Espessura", "Espessura", "####00.00", &edtEspessura_Inicial, &edtEspessura_Final},
        {"Largura", "Largura", "####0.00", &edtLargura_Inicial, &edtLargura_Final},
        {"Comprimento", "Comprimento", "####0.00", &edtComprimento_Inicial, &edtComprimento_Final},
    };
    // The name part completes the object names: "Largura" gives edtLargura_Inicial and
    // edtLargura_Final. The six pointers stay null until this loop has run, and both
    // Algum_Criterio() and Montar_Sentenca() dereference them.
    for (const Faixa &f : faixas) {
        auto linha = dimensoes.row();
        const QString nome = QString::fromLatin1(f.nome), formato = QString::fromLatin1(f.formato);
        *f.de = linha.field(QString::fromUtf8(f.legenda), QStringLiteral("edt%1_Inicial").arg(nome), ProcuraLote::numero(formato));
        *f.ate = linha.field(QStringLiteral("até"), QStringLiteral("edt%1_Final").arg(nome), ProcuraLote::numero(formato));
    }

    auto opcoes = form.row();
    cbApenas_com_Saldo_Positivo =
        opcoes.add(QStringLiteral("cbApenas_com_Saldo_Positivo"), new QCheckBox(QStringLiteral("Apenas com Saldo Positivo")));
    cbCertificado = opcoes.field<QComboBox>(QStringLiteral("Certificado"), QStringLiteral("cbCertificado"));
    // The blank first entry is selected initially and means no certificate criterion.
    // Montar_Sentenca() compares the chosen text with "Sim", so changing that caption here without
    // changing it there would turn the choice into "N".
    cbCertificado->addItems({QString(), QStringLiteral("Sim"), QStringLiteral("Não")});
    btnFiltrar = form.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    // Enter can therefore start the filter while the cursor is still in the lot edit, which is why
    // btnFiltrarClick() does not depend on a focus change.
    btnFiltrar->setDefault(true);

    Abrir_Tabela(cdsCE_Tipo_Lote, QStringLiteral("SCE"), QStringLiteral("dspCE_Tipo_Lote"), QStringLiteral("Select *  From CE_Tipo_Lote "));
}

void TfrmProcura_CE_Lote::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and must not count as the first activation.
    if (ativado_ || event->spontaneous())
        return;
    // Set before the call, so a second show event arriving while FormActivate() runs, or after it
    // failed, does not start it again.
    ativado_ = true;
    vx::guarded([this] { FormActivate(); });
}

void TfrmProcura_CE_Lote::FormActivate()
{
    // Leaves the kGrupoImprodutivos group out of the list, so it cannot be picked as a criterion
    // here.
    const QString sentenca = QStringLiteral("Select *  From CE_Grupo_Produto  Where ID_Grupo_Produto <> %1").arg(Grupos_Produto::kGrupoImprodutivos);
    // A direct second call finds the dataset already open and has to reopen it with the statement
    // instead of opening it from scratch.
    if (cdsCE_Grupo_Produto.active())
        Reabrir_Tabela(cdsCE_Grupo_Produto, sentenca);
    else
        Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"), sentenca);
    edtLote->setFocus();
}

bool TfrmProcura_CE_Lote::eventFilter(QObject *watched, QEvent *event)
{
    // Focus also leaves the edit when the user switches to another window, so edtLoteExit() may
    // run several times on text it has already rewritten. The event is still passed on, so the
    // edit does its own focus handling.
    if (watched == edtLote && event->type() == QEvent::FocusOut)
        vx::guarded([this] { edtLoteExit(); });
    return QDialog::eventFilter(watched, event);
}

void TfrmProcura_CE_Lote::done(int result)
{
    // Accepting and cancelling both end in done(), so the property is set on either path. It has
    // to be set before the base call, which hides the dialog and ends its modal loop.
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

// ---- Lot ----

void TfrmProcura_CE_Lote::edtLoteExit()
{
    QString lote = edtLote->text().trimmed();
    // The number starts at 0 and the series empty, so a lot that yields neither overwrites the
    // hidden edits with "0" and blank, and nothing from an earlier lot survives.
    qint64 numero = 0;
    QString serie;
    Validar_Numero_de_Lote(lote, numero, serie);
    edtLote->setText(lote);
    edtID_Lote->setText(QString::number(numero));
    edtSerie_Lote->setText(serie);
}

// ---- Supplier and owner ----

bool TfrmProcura_CE_Lote::Procurar_Terceiro(int &ID_Terceiro, QString &Razao_Social)
{
    int escolhido = 0;
    QString razao;
    // The first callback passes the inputs to the search window and the second collects its
    // answer. The result is tested right after open(), and the second callback writes to locals of
    // this method, so this relies on open() returning once the window has closed.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &w) {
            w.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            w.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3});
        },
        [&](QWidget &w) {
            escolhido = w.property("ID_Terceiro_Selecionado").toInt();
            razao = w.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    if (escolhido == 0)
        return false; // cancelled (or not available): the previous choice stays
    // The caller's variables are written only at this point, after a real choice. That lets
    // btnProprietario_LoteClick() pass its member directly without losing the previous owner on a
    // cancel.
    ID_Terceiro = escolhido;
    Razao_Social = razao;
    return true;
}

void TfrmProcura_CE_Lote::btnFornecedorClick()
{
    int id = 0;
    QString razao;
    if (!Procurar_Terceiro(id, razao))
        return;
    // The id goes into the hidden edit, which is what the criterion check and the select read; the
    // company name beside it is for display.
    edtID_Terceiro->setText(QString::number(id));
    edtRazao_Social->setText(razao);
}

void TfrmProcura_CE_Lote::btnProprietario_LoteClick()
{
    QString razao;
    if (Procurar_Terceiro(ID_Proprietario_Lote, razao))
        edtProprietario_Lote->setText(razao);
}

// ---- Qualities ----

int TfrmProcura_CE_Lote::Grupo_Escolhido() const
{
    // A null key becomes 0, which callers treat as "no group chosen" by testing for values above
    // zero.
    const vx::Value grupo = dblkpGrupo_Produto->keyValue();
    return grupo.isNull() ? 0 : grupo.toInt();
}

void TfrmProcura_CE_Lote::Procurar_Qualidade(const QString &Mensagem_Sem_Grupo, int &Id, QLineEdit *Descricao)
{
    // The tree is opened for one product group, so without a group there is nothing to hand it;
    // the user gets the caller's message and the previous quality stays.
    if (Grupo_Escolhido() <= 0) {
        vx::information(Mensagem_Sem_Grupo);
        return;
    }
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmArvore_de_Qualidades"), this,
        [this](QWidget &arvore) {
            arvore.setProperty("ID_Empresa_do_Filtro", frmMain->Empresa_Atual);
            arvore.setProperty("Nao_Permitir_Selecao_de_Grupo", false);
            arvore.setProperty("ID_Grupo_Produto", Grupo_Escolhido());
            arvore.setProperty("Permitir_Selecao_de_SubGrupo", true);
        },
        [&Id, Descricao](QWidget &arvore) {
            // Cleared first so that an answer without a quality replaces the old choice instead of
            // mixing with it. The description depends on ID_Qualidade_Material_Grupo and the id on
            // ID_Qualidade_Material; the select uses the id alone. Id refers to a member of the
            // dialog, so it outlives this call.
            Id = 0;
            Descricao->clear();
            if (arvore.property("ID_Qualidade_Material_Grupo").toInt() > 0)
                Descricao->setText(arvore.property("Descricao_Grupo_SubGrupo_ou_Qualidade").toString());
            const int qualidade = arvore.property("ID_Qualidade_Material").toInt();
            if (qualidade > 0)
                Id = qualidade;
        });
}

void TfrmProcura_CE_Lote::btnBuscarQualidadeClick()
{
    Procurar_Qualidade(QStringLiteral("Antes de escolher a Qualidade escolha o Grupo do Produto!!!"), ID_Qualidade_Selecionada,
                       edtDescricao_Qualidade);
}

void TfrmProcura_CE_Lote::btnBuscarQualidade_InicialClick()
{
    Procurar_Qualidade(QStringLiteral("Antes de escolher a Qualidade Inicial escolha o Grupo do Produto!!!"),
                       ID_Qualidade_Inicial_Selecionada, edtDescricao_Qualidade_Inicial);
}

// ---- Filter ----

bool TfrmProcura_CE_Lote::Algum_Criterio() const
{
    // Text made up of blanks counts as empty. A new criterion has to be added both in this method
    // and in Montar_Sentenca(): if it is missing here, a search using it alone is refused.
    const auto preenchido = [](const QLineEdit *e) { return !e->text().trimmed().isEmpty(); };
    if (!edtData_Inicial->isEmpty() || !edtData_Final->isEmpty())
        return true;
    for (const QLineEdit *e : {edtLote, edtLote_Fornecedor, edtID_Terceiro, edtVolume_da_Usina_Mat_Terceiros})
        if (preenchido(e))
            return true;
    if (!edtSerie_NF->isEmpty() || !edtNumero_NF->isEmpty() || !dblkTipo_Lote->isEmptyValue())
        return true;
    if (cbApenas_com_Saldo_Positivo->isChecked() || !cbCertificado->currentText().isEmpty())
        return true;
    if (ID_Proprietario_Lote > 0 || ID_Qualidade_Selecionada > 0 || ID_Qualidade_Inicial_Selecionada > 0 || Grupo_Escolhido() > 0)
        return true;
    // A single bound passes the check, although a range filters only with both.
    for (const vx::DBCalcEdit *e : {edtEspessura_Inicial, edtEspessura_Final, edtLargura_Inicial, edtLargura_Final,
                                    edtComprimento_Inicial, edtComprimento_Final})
        if (!e->value().isZero())
            return true;
    return false;
}

QString TfrmProcura_CE_Lote::Montar_Sentenca() const
{
    // The company condition is present in every select, so each later piece can begin with " and"
    // whichever fields are filled. The alias A is also what the subselects below refer to.
    QString s = QStringLiteral("Select *  From CE_Lote A Where A.ID_Empresa = %1").arg(frmMain->Empresa_Atual);
    // Each date works alone, giving a range open at the other end, unlike the dimension ranges,
    // which need both bounds.
    if (!edtData_Inicial->isEmpty())
        s += QStringLiteral(" and A.Data_Entrada_Lote >= ") + vx::sqlDate(edtData_Inicial->date());
    if (!edtData_Final->isEmpty())
        s += QStringLiteral(" and A.Data_Entrada_Lote <= ") + vx::sqlPeriodEnd(edtData_Final->date());
    ProcuraLote::faixa(s, "Espessura_Lote", edtEspessura_Inicial, edtEspessura_Final);
    ProcuraLote::faixa(s, "Largura_Lote", edtLargura_Inicial, edtLargura_Final);
    ProcuraLote::faixa(s, "Comprimento_Lote", edtComprimento_Inicial, edtComprimento_Final);
    // After edtLoteExit() the hidden number is never blank, as zero is written as "0", so in
    // practice the series decides whether the lot condition is added.
    if (!edtSerie_Lote->text().trimmed().isEmpty() && !edtID_Lote->text().trimmed().isEmpty())
        s += QStringLiteral(" and A.Serie_Lote = %1 and A.ID_Lote = %2")
                 .arg(vx::sqlText(edtSerie_Lote->text()), vx::sqlNumber(edtID_Lote->text().toLongLong()));
    if (const QString fornecedor = edtLote_Fornecedor->text().trimmed(); !fornecedor.isEmpty())
        s += QStringLiteral(" and A.Numero_Lote_Fornecedor like ") + vx::padraoLike(fornecedor);
    if (const QString volume = edtVolume_da_Usina_Mat_Terceiros->text().trimmed(); !volume.isEmpty())
        s += QStringLiteral(" and A.Volume_da_Usina_Mat_Terceiros like ") + vx::padraoLike(volume);
    if (ID_Qualidade_Selecionada > 0)
        s += QStringLiteral(" and A.ID_Qualid_Material = %1").arg(ID_Qualidade_Selecionada);
    if (ID_Qualidade_Inicial_Selecionada > 0)
        s += QStringLiteral(" and A.ID_Qualid_Mat_Inicial = %1").arg(ID_Qualidade_Inicial_Selecionada);
    if (!dblkTipo_Lote->isEmptyValue())
        s += QStringLiteral(" and A.ID_Tipo_Lote = %1").arg(dblkTipo_Lote->keyValue().toInt());
    // Trailing blanks are removed on both sides, so padding in the stored series does not prevent
    // a match.
    if (!edtSerie_NF->isEmpty())
        s += QStringLiteral(" and RTrim(A.Serie_NF_Recebimento) = ") + vx::sqlText(edtSerie_NF->value().toString().trimmed());
    if (!edtNumero_NF->isEmpty())
        s += QStringLiteral(" and A.Nota_Fiscal_Recebimento = ") + vx::sqlNumber(edtNumero_NF->value());
    // An empty hidden edit converts to 0, so no supplier chosen means no condition.
    if (const qint64 fornecedor = edtID_Terceiro->text().toLongLong(); fornecedor > 0)
        s += QStringLiteral(" and A.ID_Fornecedor = %1").arg(fornecedor);
    // Adds up all balance rows of the lot: rows of 5 and -5 give 0 and leave it out, while 3 and 0
    // let it through. A lot with no balance rows has a null sum, which is not above 0, so it is
    // left out too.
    if (cbApenas_com_Saldo_Positivo->isChecked())
        s += QStringLiteral(" and (Select Sum(S.Saldo_Atual_Lote) From CE_Lote_Saldo S"
                            " Where S.ID_Empresa = A.ID_Empresa and S.Serie_Lote = A.Serie_Lote and S.ID_Lote = A.ID_Lote) > 0");
    if (const QString certificado = cbCertificado->currentText(); !certificado.isEmpty())
        s += QStringLiteral(" and A.Certif_Qualid_Acompanha = ") + vx::sqlText(certificado == QLatin1String("Sim") ? QStringLiteral("S") : QStringLiteral("N"));
    if (ID_Proprietario_Lote > 0)
        s += QStringLiteral(" and A.Proprietario_Lote = %1").arg(ID_Proprietario_Lote);
    // The group is reached from the lot through product and product type. Exists keeps the outer
    // select at one row per lot with just the CE_Lote columns, which a join under "Select *" would
    // not.
    if (const int grupo = Grupo_Escolhido(); grupo > 0)
        s += QStringLiteral(" and Exists (Select 1 From CE_Produto P, CE_Tipo_Produto T, CE_Grupo_Produto G"
                            " Where P.ID_Produto = A.ID_Produto and T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                            " and G.ID_Grupo_Produto = T.ID_Grupo_Produto and G.ID_Grupo_Produto = %1)")
                 .arg(grupo);
    return s;
}

void TfrmProcura_CE_Lote::btnFiltrarClick()
{
    // Without a criterion the dialog stays open and Sentenca_SQL is left untouched.
    if (!Algum_Criterio()) {
        vx::information(QStringLiteral("Obrigatório informar algum critério de seleção !"));
        edtLote->setFocus();
        return;
    }
    // Enter on the default button can arrive before the lot edit has lost focus, leaving the
    // hidden series and number out of date. Splitting the lot again here must come before
    // Montar_Sentenca(), which reads those two.
    edtLoteExit();
    Sentenca_SQL = Montar_Sentenca();
    // Must follow the assignment, because accept() runs done(), which copies Sentenca_SQL into the
    // property.
    accept();
}

// Makes the dialog available by name, so other areas can open it through the window registry
// without including its header.
void registerWindows_UfrmProcura_CE_Lote()
{
    vx::registerWindow<TfrmProcura_CE_Lote>(QStringLiteral("TfrmProcura_CE_Lote"));
}
