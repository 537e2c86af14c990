/*
 * Lets a user correct the measures, complement and observation of an existing lot and, for one
 * destination type, its product, then sends the change to the server as one "alterar_lote"
 * command. The first show takes the lot's key from the window's properties, loads the lot and
 * fills the fields. From then on edits go through Medida_Alterada, which rebuilds the lot
 * description. Saving runs the tolerance check, then the product's measure rules, then the
 * command. ID_SubGrupo_Produto gates the rebuild, and Espessura_Atual, Largura_Atual and
 * Comprimento_Atual hold the reference that saving compares against.
 */
#include "client/stock/UfrmAlterar_Lote.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/Tolerancias_Lote.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Paired by index with Medidas() when the command is built: a different order here would send a
// width as a thickness.
const char *const kElementos_Medidas[] = {"espessura_lote", "largura_lote", "comprimento_lote", "base_lote",
                                          "aba_lote",       "abinha_lote",  "diametro_lote"};

// Blank or non-numeric text gives 0, which the code below treats as no id.
int inteiroAlterar(const QString &texto) { return int(vx::strToIntDef(texto.trimmed(), 0)); }

// Built disabled; FormShow enables the measures only after it has found the lot, so nothing can be
// typed for a lot that was not loaded.
vx::DBCalcEdit *medidaDoLote(vx::FormBuilder &form, const QString &caption, const QString &name)
{
    auto *edit = form.field(caption, name, new vx::DBCalcEdit);
    edit->setDisplayFormat(QStringLiteral("#####0.00"));
    edit->setDotAsComma(true);
    edit->setEnabled(false);
    return edit;
}

QLineEdit *somenteLeitura(QLineEdit *edit)
{
    edit->setReadOnly(true);
    return edit;
}

// Built disabled too, but FormShow only sets the key of these lists and does not enable them:
// location, coating and protection are shown, not altered, here.
vx::DBLookupComboBox *consulta(vx::FormBuilder &form, const QString &caption, const QString &name, vx::ClientDataSet &lista,
                               const QString &chave, const QString &exibido)
{
    auto *combo = form.field(caption, name, new vx::DBLookupComboBox);
    combo->setListSource(&lista);
    combo->setLookupField(chave);
    combo->setLookupDisplay(exibido);
    combo->setEnabled(false);
    return combo;
}

} // namespace

TfrmAlterar_Lote::TfrmAlterar_Lote(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAlterar_Lote"));
    setWindowTitle(QStringLiteral("Alterar Lote"));

    vx::FormBuilder form(this);
    auto gerado = form.group(QStringLiteral("grpMaterial_Gerado"), QStringLiteral("Material Gerado"));
    edtLote = somenteLeitura(gerado.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote")));
    edtDescricao_Lote = somenteLeitura(gerado.field<QLineEdit>(QStringLiteral("Descrição"), QStringLiteral("edtDescricao_Lote")));
    QFont negrito = edtDescricao_Lote->font();
    negrito.setBold(true);
    edtDescricao_Lote->setFont(negrito);
    edtQualidade = somenteLeitura(gerado.field<QLineEdit>(QStringLiteral("Qualidade"), QStringLiteral("edtQualidade")));
    auto produto = gerado.row();
    edtProduto = somenteLeitura(produto.field<QLineEdit>(QStringLiteral("Produto"), QStringLiteral("edtProduto")));
    btnProcura_Produto_para_Estoque = produto.button(QStringLiteral("btnProcura_Produto_para_Estoque"), QStringLiteral("..."),
                                                     [this] { vx::guarded([this] { btnProcura_Produto_para_EstoqueClick(); }); });
    btnProcura_Produto_para_Estoque->setEnabled(false);
    auto planas = gerado.row();
    edtEspessura = medidaDoLote(planas, QStringLiteral("Espessura"), QStringLiteral("edtEspessura"));
    edtLargura = medidaDoLote(planas, QStringLiteral("Largura"), QStringLiteral("edtLargura"));
    edtComprimento = medidaDoLote(planas, QStringLiteral("Comprimento"), QStringLiteral("edtComprimento"));
    auto perfis = gerado.row();
    edtBase = medidaDoLote(perfis, QStringLiteral("Base"), QStringLiteral("edtBase"));
    edtAba = medidaDoLote(perfis, QStringLiteral("Aba"), QStringLiteral("edtAba"));
    edtAbinha = medidaDoLote(perfis, QStringLiteral("Abinha"), QStringLiteral("edtAbinha"));
    edtDiametro = medidaDoLote(perfis, QStringLiteral("Diâmetro"), QStringLiteral("edtDiametro"));

    edtCompl_Lote = form.field<QLineEdit>(QStringLiteral("Complemento"), QStringLiteral("edtCompl_Lote"));
    edtCompl_Lote->setMaxLength(50);
    edtObservacao_Lote = form.field<QLineEdit>(QStringLiteral("Observacao"), QStringLiteral("edtObservacao_Lote"));
    edtObservacao_Lote->setMaxLength(300);
    dblkpCE_Localizacao = consulta(form, QStringLiteral("Localização"), QStringLiteral("dblkpCE_Localizacao"), cdsCE_Localizacao,
                                   QStringLiteral("ID_Localizacao"), QStringLiteral("Descricao_Localizacao"));
    dblkpCQ_Tipo_Revestimento = consulta(form, QStringLiteral("Revestimento"), QStringLiteral("dblkpCQ_Tipo_Revestimento"),
                                         cdsCQ_Tipo_Revestimento, QStringLiteral("Cod_Tipo_Revestimento"),
                                         QStringLiteral("Cod_Tipo_Revestimento"));
    dblkpCE_Tipo_Protetivo = consulta(form, QStringLiteral("Protetivo"), QStringLiteral("dblkpCE_Tipo_Protetivo"), cdsCE_Tipo_Protetivo,
                                      QStringLiteral("ID_Tipo_Protetivo"), QStringLiteral("Descricao_Tipo_Protetivo"));
    dblkpCE_Tipo_Protetivo->onChange = [this] { vx::guarded([this] { Medida_Alterada(); }); };

    auto botoes = form.row();
    botoes.stretch();
    btnGravar = botoes.button(QStringLiteral("btnGravar"), QStringLiteral("&Gravar"), [this] { vx::guarded([this] { btnGravarClick(); }); });
    btnGravar->setEnabled(false);

    // Connected before any data is loaded, so the fields filled by FormShow also fire these
    // handlers. ID_SubGrupo_Produto at 0 keeps them idle until the lot's data is in place.
    for (vx::DBCalcEdit *edit : Medidas())
        connect(edit, &QLineEdit::textChanged, this, [this] { vx::guarded([this] { Medida_Alterada(); }); });
    for (QLineEdit *edit : {edtCompl_Lote, edtObservacao_Lote})
        connect(edit, &QLineEdit::textChanged, this, [this] { vx::guarded([this] { Medida_Alterada(); }); });
}

// This order is shared by columns 3 to 9 of the lot query, by kElementos_Medidas and by the
// arguments of Validar_Medidas_do_Produto. Change all of them together.
std::array<vx::DBCalcEdit *, 7> TfrmAlterar_Lote::Medidas() const
{
    return {edtEspessura, edtLargura, edtComprimento, edtBase, edtAba, edtAbinha, edtDiametro};
}

void TfrmAlterar_Lote::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once: the product search closing shows the window again over what was typed.
    if (mostrada_)
        return;
    // Set before loading, so a show event that comes while FormShow is still running, or after it
    // failed, does not load again. One instance therefore serves one lot.
    mostrada_ = true;
    vx::guarded([this] { FormShow(); });
}

// A property that was not set leaves its field as it is. This has to run before the queries of
// FormShow, which take the lot's key and the owner from these fields.
void TfrmAlterar_Lote::Ler_Propriedades()
{
    const auto texto = [this](const char *nome, QString &campo) {
        const QVariant v = vx::takeProperty(this, nome);
        if (v.isValid())
            campo = v.toString();
    };
    const auto inteiro = [this](const char *nome, int &campo) {
        const QVariant v = vx::takeProperty(this, nome);
        if (v.isValid())
            campo = v.toInt();
    };
    texto("Serie_Lote", Serie_Lote);
    inteiro("ID_Lote", ID_Lote);
    inteiro("ID_Terceiro", ID_Terceiro);
    inteiro("ID_Almoxarifado", ID_Almoxarifado);
    inteiro("ID_Tipo_Destino", ID_Tipo_Destino);
}

// ---------------------------------------------------------------- showing

void TfrmAlterar_Lote::FormShow()
{
    Ler_Propriedades();
    // Closes the gate in Medida_Alterada. Without it, filling the first measure below would
    // already rebuild the description from a half-loaded lot.
    ID_SubGrupo_Produto = 0;
    Descricao_Resu_Tipo_Produto.clear();
    Material_Decapado.clear();
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The lists are opened before the lot is read, so that the keys set further down have rows to
    // match.
    Abrir_Tabela(cdsCQ_Tipo_Revestimento, QStringLiteral("SVD"), QStringLiteral("dspPV_CQ_Tipo_Revestimento"),
                 QStringLiteral("Select Cod_Tipo_Revestimento  From CQ_Tipo_Revestimento  Where ID_Empresa = ") + empresa);
    Abrir_Tabela(cdsCE_Localizacao, QStringLiteral("SCE"), QStringLiteral("dspCE_Localizacao"),
                 QStringLiteral("Select *  From CE_Localizacao  Where ID_Empresa = ") + empresa);
    Abrir_Tabela(cdsCE_Tipo_Protetivo, QStringLiteral("SCE"), QStringLiteral("dspCE_Tipo_Protetivo"),
                 QStringLiteral("Select *   From CE_Tipo_Protetivo"));

    // The row is read by position, so a column inserted in the middle shifts the indexes used
    // below: 3 to 9 are the measures, 11 the location, 12 the subgroup, 18 and 19 the product. A
    // lot may have balance rows in several locations; Min reduces them to the single value a
    // subselect must give. All five values go in through one arg call, which does not look for
    // place markers in the inserted text, so a "%1" inside Serie_Lote stays as typed.
    const Vetor_Dinamico_Padrao lote = Select_Generico_Linha_SCE(
        QStringLiteral(
            "Select %5 As Numero_de_Lote, A.Descricao_Lote, (Select Q.Descricao_Qualidade_Material From CQ_Qualidade_Material Q"
            " Where Q.ID_Qualidade_Material = A.ID_Qualid_Material) As Descricao_Qualidade_Material,"
            " A.Espessura_Lote, A.Largura_Lote, A.Comprimento_Lote, A.Base_Lote, A.Aba_Lote, A.Abinha_Lote, A.Diametro_Lote,"
            " A.Descr_Compl_Lote,"
            " (Select Min(S.ID_Localizacao) From CE_Lote_Saldo S Where S.ID_Empresa = A.ID_Empresa and S.Serie_Lote = A.Serie_Lote"
            " and S.ID_Lote = A.ID_Lote and S.ID_Terceiro = %4 and S.ID_Localizacao Is Not Null) As ID_Localizacao,"
            " C.ID_SubGrupo_Produto, C.Descricao_Resu_Tipo_Produto, B.Material_Decapado, A.Cod_Tipo_Revestimento,"
            " A.ID_Tipo_Protetivo, A.Observacao_Lote, A.ID_Produto, B.Descricao_Produto"
            "  From CE_Lote A, CE_Produto B, CE_Tipo_Produto C"
            "  Where B.ID_Produto = A.ID_Produto    and C.ID_Tipo_Produto = B.ID_Tipo_Produto"
            "    and A.ID_Empresa = %1    and A.Serie_Lote = %2    and A.ID_Lote = %3")
            .arg(empresa, vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote), vx::sqlNumber(ID_Terceiro),
                 Inventario_Eletronico::Numero_de_Lote(QStringLiteral("A.Serie_Lote"), QStringLiteral("A.ID_Lote"))));
    // The product and its type are inner joined, so a lot lacking either gives no row, just like
    // an unknown lot. The fields then stay empty and btnGravar stays disabled.
    if (!lote.isEmpty()) {
        const auto preenchido = [&](int i) { return !lote.value(i).trimmed().isEmpty(); };
        edtLote->setText(lote.value(0));
        edtDescricao_Lote->setText(lote.value(1));
        edtQualidade->setText(lote.value(2));
        const std::array<vx::DBCalcEdit *, 7> medidas = Medidas();
        // Edit i takes column 3 + i: the diameter, i = 6, comes from column 9. An empty column
        // leaves its edit untouched.
        for (std::size_t i = 0; i < medidas.size(); ++i)
            if (preenchido(3 + int(i)))
                medidas[i]->setValue(vx::strToDecimalDef(lote.value(3 + int(i))));
        // The reference is the lot as loaded, not as last typed, so small steps cannot add up: a
        // thickness loaded as 2.00 can be saved up to 2.04, however often it is retyped. Only
        // choosing another product replaces it.
        Espessura_Atual = vx::strToDecimalDef(lote.value(3));
        Largura_Atual = vx::strToDecimalDef(lote.value(4));
        Comprimento_Atual = vx::strToDecimalDef(lote.value(5));
        edtCompl_Lote->setText(lote.value(10));
        if (preenchido(11))
            dblkpCE_Localizacao->setKeyValue(vx::Value(inteiroAlterar(lote.value(11))));
        // Opens the gate: from here on a field change rebuilds the description. The measures and
        // the complement are filled above for that reason, and ID_Produto is set before the
        // observation below, whose text change already runs the rebuild and its query by product.
        if (preenchido(12))
            ID_SubGrupo_Produto = inteiroAlterar(lote.value(12));
        Descricao_Resu_Tipo_Produto = lote.value(13).trimmed();
        Material_Decapado = lote.value(14).trimmed();
        ID_Produto = inteiroAlterar(lote.value(18));
        if (preenchido(15))
            dblkpCQ_Tipo_Revestimento->setKeyValue(vx::Value(lote.value(15).trimmed()));
        dblkpCE_Tipo_Protetivo->setKeyValue(vx::Value(inteiroAlterar(lote.value(16))));
        if (preenchido(17))
            edtObservacao_Lote->setText(lote.value(17));
        edtProduto->setText(lote.value(19));
        for (vx::DBCalcEdit *edit : medidas)
            edit->setEnabled(true);
        btnGravar->setEnabled(true);
    }
    // For other destination types the lot keeps its product and only the remaining fields can
    // change.
    btnProcura_Produto_para_Estoque->setEnabled(ID_Tipo_Destino == 3);
}

// ---------------------------------------------------------------- lot description

void TfrmAlterar_Lote::Medida_Alterada()
{
    // With subgroup 0, before a lot is loaded or for a product without one, the description stays
    // as it stands.
    if (ID_SubGrupo_Produto > 0)
        Montar_Descricao_Lote_Alterado();
}

// Puts a suffix of coating, protection code and complement after either the product's own
// description or a text composed from the measures. It runs on each text change, so every
// keystroke in a measure costs at least one select.
void TfrmAlterar_Lote::Montar_Descricao_Lote_Alterado()
{
    // Each part brings its own trailing space: coating "ZC", protection code "AB" and complement
    // "C1" give " ZC AB C1". A missing part leaves no double space, and with no parts at all the
    // suffix is a single space.
    QString sufixo = QStringLiteral(" ");
    const QString revestimento = dblkpCQ_Tipo_Revestimento->keyValue().isNull()
                                     ? QString()
                                     : dblkpCQ_Tipo_Revestimento->keyValue().toString().trimmed();
    if (!revestimento.isEmpty())
        sufixo += revestimento + QLatin1Char(' ');
    const int protetivo = dblkpCE_Tipo_Protetivo->keyValue().isNull() ? 0 : int(dblkpCE_Tipo_Protetivo->keyValue().toInt());
    if (protetivo > 0)
        sufixo += Retornar_Sigla_Tipo_Protetivo(protetivo) + QLatin1Char(' ');
    sufixo += edtCompl_Lote->text().trimmed();

    // The product now chosen decides: its type's editable-description flag and its description.
    const Vetor_Dinamico_Padrao produto = Select_Generico_Linha_SCE(
        QStringLiteral("Select T.Descr_Editavel_CadProduto, P.Descricao_Produto"
                       "  From CE_Produto P, CE_Tipo_Produto T"
                       "  Where T.ID_Tipo_Produto = P.ID_Tipo_Produto    and P.ID_Produto = ")
        + vx::sqlNumber(ID_Produto));
    // Any flag but "N", a blank one included, takes the registered product description, so the
    // typed measures do not appear in the text. Only "N" composes it from them.
    if (produto.value(0).trimmed() != QLatin1String("N")) {
        edtDescricao_Lote->setText(produto.value(1) + sufixo);
        return;
    }
    edtDescricao_Lote->setText(Montar_Descricao_Produto(ID_SubGrupo_Produto, edtQualidade->text(), Descricao_Resu_Tipo_Produto,
                                                        edtEspessura->valueAsTyped(), edtLargura->valueAsTyped(),
                                                        edtComprimento->valueAsTyped(), edtBase->valueAsTyped(), edtAba->valueAsTyped(),
                                                        edtAbinha->valueAsTyped(), edtDiametro->valueAsTyped(), Material_Decapado, true)
                               + sufixo);
}

// ---------------------------------------------------------------- product change

void TfrmAlterar_Lote::btnProcura_Produto_para_EstoqueClick()
{
    // The lot's current product becomes the search's starting suggestion; when it is not found,
    // the search opens without one.
    const Vetor_Dinamico_Padrao atual =
        Select_Generico_Linha_SVD(Sql_Sugestao_do_Produto(QStringLiteral("A.ID_Produto = ") + vx::sqlNumber(ID_Produto)));

    TfrmCE_Procura_Produto procura(this);
    procura.Procura_Com_Grid = true;
    procura.Somente_Materiais_Produtivos = true;
    if (!atual.isEmpty())
        procura.Produto_Sugerido = Sugestao_do_Produto(atual);
    // These stay locked so that the user cannot change the group, the quality, rgDecapOleado or
    // the lot inside the search.
    procura.dblkpGrupo_Produto->setEnabled(false);
    procura.btnBuscar_Qualidade->setEnabled(false);
    procura.rgDecapOleado->setEnabled(false);
    procura.edtLote->setEnabled(false);
    vx::showModal(procura);

    // Nothing of the lot has been touched up to here, so leaving without a choice keeps the
    // product, the reference and the description as they were.
    if (!procura.Selecao_Efetuada || !procura.cdsCE_Produto.active() || procura.cdsCE_Produto.isEmpty())
        return;
    const vx::ClientDataSet &linha = procura.cdsCE_Produto;
    const int escolhido = int(linha.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
    if (escolhido <= 0)
        return;
    // The chosen product's nominal measures become the new reference, while the measures in the
    // edits stay. A lot typed as 2.00 thick and moved to a 2.25 product is refused on saving,
    // since 2.21 to 2.29 is now allowed, until the thickness is corrected.
    ID_Produto = escolhido;
    edtProduto->setText(linha.fieldByName(QStringLiteral("Descricao_Produto"))->asString());
    Espessura_Atual = linha.fieldByName(QStringLiteral("Espessura"))->asDecimal();
    Largura_Atual = linha.fieldByName(QStringLiteral("Largura"))->asDecimal();
    Comprimento_Atual = linha.fieldByName(QStringLiteral("Comprimento"))->asDecimal();
    // Subgroup and short type description must be those of the new product before Medida_Alterada
    // runs, because the composed text is built from both.
    ID_SubGrupo_Produto = Retornar_SubGrupo_Produto(ID_Produto);
    Descricao_Resu_Tipo_Produto = Select_Generico_Valor_SCE(
                                      QStringLiteral("Select T.Descricao_Resu_Tipo_Produto  From CE_Produto P, CE_Tipo_Produto T"
                                                     "  Where T.ID_Tipo_Produto = P.ID_Tipo_Produto    and P.ID_Produto = ")
                                      + vx::sqlNumber(ID_Produto))
                                      .trimmed();
    // The description follows the product now chosen at once.
    Medida_Alterada();
}

// ---------------------------------------------------------------- saving

bool TfrmAlterar_Lote::Validar_Tolerancias_Alteracao()
{
    // Covers thickness, width and length only. Base, aba, abinha and diameter are first looked at
    // by Validar_Medidas_do_Produto in btnGravarClick.
    return Conferir_Tolerancias_Lote(edtEspessura->valueAsTyped(), edtLargura->valueAsTyped(), edtComprimento->valueAsTyped(),
                                     Espessura_Atual, Largura_Atual, Comprimento_Atual, ID_Produto, edtEspessura, edtLargura,
                                     edtComprimento);
}

void TfrmAlterar_Lote::btnGravarClick()
{
    // Takes the focus off the current edit before anything is read, so its focus-out handling has
    // run by then. A failed tolerance check puts the focus back on the offending edit.
    focusNextChild();
    if (!Validar_Tolerancias_Alteracao())
        return;
    const std::array<vx::DBCalcEdit *, 7> medidas = Medidas();
    if (!edtLote->text().trimmed().isEmpty()) {
        // The tolerance check compares with the reference; this one applies the product's own
        // rules to all seven measures. An empty text means they were accepted, any other text is
        // shown and stops the saving.
        const QString erro = Validar_Medidas_do_Produto(ID_Produto, 0, medidas[0]->value(), medidas[1]->value(), medidas[2]->value(),
                                                        medidas[3]->value(), medidas[4]->value(), medidas[5]->value(),
                                                        medidas[6]->value());
        if (!erro.isEmpty()) {
            vx::information(erro);
            return;
        }
    }

    // The command names the lot by company, series and number as they came in. The description
    // goes out as displayed, so it must already have been rebuilt for the last edit, which the
    // change handlers see to.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_lote"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), Serie_Lote);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(ID_Lote));
    Adicionar_Elemento_XML(comando, QStringLiteral("descricao_lote"), edtDescricao_Lote->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("descr_compl_lote"), edtCompl_Lote->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(ID_Produto));
    // Only measures above zero are sent: a flat product with no base, aba, abinha or diameter
    // sends at most its first three elements.
    for (std::size_t i = 0; i < medidas.size(); ++i)
        if (medidas[i]->value() > vx::Decimal())
            Adicionar_Elemento_XML(comando, QString::fromLatin1(kElementos_Medidas[i]), vx::floatToStr(medidas[i]->value()));
    if (!edtObservacao_Lote->text().trimmed().isEmpty())
        Adicionar_Elemento_XML(comando, QStringLiteral("observacao_lote"), edtObservacao_Lote->text().trimmed());

    // The server's refusal keeps the window open with what was typed.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // Reached only when the server took the command, so an accepted dialog tells the caller that
    // the lot was changed.
    accept();
}

// Makes the window available under its class name. The opener has to set the lot's properties
// before the first show, since they are taken only then.
void registerWindows_UfrmAlterar_Lote()
{
    vx::registerWindow<TfrmAlterar_Lote>(QStringLiteral("TfrmAlterar_Lote"));
}
