// The receipt item window: the lot of a line (its data in the group "Material"), the child
// lot of a returned parent, the lengths of a line and the product.

#include "client/purchasing/UfrmCO_Recebimento_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Inventario_Eletronico_Ajustes.h"
#include "client/stock/Produto.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QToolButton>

using vx::Decimal;

namespace {

// The lot as the window shows it: the series and the number padded to six digits (a longer
// number whole, so that it never reads as another lot).
QString riTexto_do_Lote(const QString &Serie, const QString &Numero)
{
    // Only trailing blanks of the series go, so a leading one still shows. A number that is blank
    // or can't be read counts as 0. With the padding, series "AB " and number "123" read
    // "AB000123".
    QString serie = Serie;
    while (serie.endsWith(QLatin1Char(' ')))
        serie.chop(1);
    return serie + Inventario_Eletronico_Ajustes::ID_Lote_Texto(vx::strToIntDef(Numero.trimmed(), 0));
}

} // namespace

// The order of this array is a contract. Carregar_Dados_do_Lote fills position i from column 3 + i
// of its query, and Alterar_Dados_do_Lote pairs position i with its own list of element names.
// Moving or adding an editor here means changing both of those lists in the same way, or a width
// is stored as a thickness.
std::array<vx::DBCalcEdit *, 7> TfrmCO_Recebimento_Item::Medidas_do_Lote() const
{
    return {edtEspessura, edtLargura, edtComprimento, edtBase, edtAba, edtAbinha, edtDiametro};
}

void TfrmCO_Recebimento_Item::Limpar_Dados_do_Lote()
{
    // The measures go to 0 and not to null. Carregar_Dados_do_Lote relies on this, since it skips
    // blank columns and leaves the zero in place.
    for (vx::DBCalcEdit *e : Medidas_do_Lote())
        e->setValue(Decimal());
    edtDescr_Compl_Lote->clear();
    edtLote->clear();
    edtDescr_Lote->clear();
    dblkLocalizacao->setKeyValue(vx::Value());
}

// A lot that is not in the stock of the current company leaves the group empty.
void TfrmCO_Recebimento_Item::Carregar_Dados_do_Lote()
{
    // Setting the editors below can raise their change events. While this flag is up,
    // edtEspessuraChange ignores them, so the stored description isn't replaced by a rebuilt one
    // halfway through the load.
    Carregando_Lote_ = true;
    struct Fim {
        bool &b;
        // The destructor lowers the flag on each way out, the early returns and an exception
        // included. Without it one lot that isn't found would stop the description from following
        // the edits.
        ~Fim() { b = false; }
    } fim{Carregando_Lote_};
    // The location list is read for the current company before a key is set on its lookup further
    // down, so that the key can find its row.
    Reabrir_Tabela(cdsCE_Localizacao, QStringLiteral("Select ID_Localizacao, Descricao_Localizacao  From CE_Localizacao  Where ID_Empresa = ")
                                          + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("  Order By Descricao_Localizacao"));
    Limpar_Dados_do_Lote();
    // Both parts of the key are needed: a line without series, or with a number of 0 or less, ends
    // here with the cleared group.
    const QString serie = Existe_Linha() ? Campo("Controle_Lote_Serie_Lote")->asString().trimmed() : QString();
    const qint64 numero = Inteiro("Controle_Lote_ID_Lote");
    if (serie.isEmpty() || numero <= 0)
        return;
    // The values are read by position: 0 to 2 are series, number and description, 3 to 9 the
    // measures, 10 the complement, 11 the location, 12 the coating, 13 the protective type and 14
    // the remark. A new column belongs at the end. The location is the lowest ID among the balance
    // rows that belong to the current company's own third party, so a lot in several places shows
    // one of them. The placeholders are replaced by number, so %4 may stand before %1.
    const Vetor_Dinamico_Padrao lote = Select_Generico_Linha_SCE(
        QStringLiteral("Select L.Serie_Lote, L.ID_Lote, L.Descricao_Lote, L.Espessura_Lote, L.Largura_Lote, L.Comprimento_Lote, L.Base_Lote,"
                       " L.Aba_Lote, L.Abinha_Lote, L.Diametro_Lote, L.Descr_Compl_Lote,"
                       " (Select Min(S.ID_Localizacao) From CE_Lote_Saldo S  Where S.ID_Empresa = L.ID_Empresa    and S.Serie_Lote = L.Serie_Lote"
                       "    and S.ID_Lote = L.ID_Lote    and S.ID_Terceiro = %4    and S.ID_Localizacao Is Not Null),"
                       " L.Cod_Tipo_Revestimento, L.ID_Tipo_Protetivo, L.Observacao_Lote  From CE_Lote L"
                       "  Where L.ID_Empresa = %1    and L.Serie_Lote = %2    and L.ID_Lote = %3")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(numero),
                 vx::sqlNumber(Retornar_Terceiro_Empresa_Atual())));
    // A row whose lot number is blank is treated like no row at all.
    if (lote.isEmpty() || lote.value(1).trimmed().isEmpty())
        return;
    edtLote->setText(riTexto_do_Lote(lote.value(0), lote.value(1)));
    edtDescr_Lote->setText(lote.value(2).trimmed());
    // Position 0 reads column 3, the thickness, and position 6 reads column 9, the diameter. A
    // blank column keeps the 0 set by Limpar_Dados_do_Lote.
    const auto medidas = Medidas_do_Lote();
    for (int i = 0; i < int(medidas.size()); ++i)
        if (const QString v = lote.value(3 + i).trimmed(); !v.isEmpty())
            medidas[size_t(i)]->setValue(vx::strToDecimalDef(v));
    if (const QString v = lote.value(10).trimmed(); !v.isEmpty())
        edtDescr_Compl_Lote->setText(v);
    // A lot without a location in the balances keeps the null key from the clearing, which is not
    // the same as location 0.
    if (const QString v = lote.value(11).trimmed(); !v.isEmpty())
        dblkLocalizacao->setKeyValue(vx::Value(qint64(vx::strToIntDef(v, 0))));
    // These two lookups are set even when their column is blank, because Limpar_Dados_do_Lote
    // doesn't touch them and the coating of the lot shown before would stay. The coating's key is
    // text and goes to null. The protective type's key is a number and goes to 0, which
    // Montar_Descricao_do_Lote reads as none.
    const QString revestimento = lote.value(12).trimmed();
    dblkpCQ_Tipo_Revestimento->setKeyValue(revestimento.isEmpty() ? vx::Value() : vx::Value(revestimento));
    dblkpCQ_Tipo_Protetivo->setKeyValue(vx::Value(qint64(vx::strToIntDef(lote.value(13).trimmed(), 0))));
    if (const QString v = lote.value(14).trimmed(); !v.isEmpty())
        edtObservacao_Lote->setText(v);
}

// The description follows the user's edits while a line is included or changed; a lot being
// shown keeps its own.
void TfrmCO_Recebimento_Item::edtEspessuraChange()
{
    if (Carregando_Lote_ || !Editando() || !(Solicitacao_Incluir || Solicitacao_Alterar))
        return;
    Montar_Descricao_do_Lote();
}

// The description is a base text plus a suffix. The base is either the product's own description
// or one composed from the measures, and the product type decides which. The suffix is built the
// same way for both.
void TfrmCO_Recebimento_Item::Montar_Descricao_do_Lote()
{
    const int produto = Inteiro("ID_Produto");
    // The product's data is kept in members and read again only while ID_SubGrupo_Produto is 0.
    // Whatever changes the product has to put that member back to 0, or the text is composed with
    // the former product's quality and type. A product whose subgroup is 0 is queried at each
    // call.
    if (ID_SubGrupo_Produto == 0) {
        const Vetor_Dinamico_Padrao p = Select_Generico_Linha_Geral(
            QStringLiteral("Select T.ID_SubGrupo_Produto, Q.Descricao_Qualidade_Material, T.Descricao_Resu_Tipo_Produto, P.Material_Decapado"
                           "  From CE_Produto P  Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                           "  Left Join CQ_Qualidade_Material Q On Q.ID_Qualidade_Material = P.ID_Qualidade_Material  Where P.ID_Produto = %1")
                .arg(vx::sqlNumber(produto)));
        ID_SubGrupo_Produto = int(vx::strToIntDef(p.value(0).trimmed(), 0));
        Descricao_Qualidade = p.value(1).trimmed();
        Descricao_Resu_Tipo_Produto = p.value(2).trimmed();
        Material_Decapado = p.value(3).trimmed();
    }
    // The suffix opens with one space and each part before the complement closes with one. Coating
    // "ZN", protective type "PV" and complement "X" give " ZN PV X"; with none of them the suffix
    // is a single space.
    QString sufixo = QStringLiteral(" ");
    if (!dblkpCQ_Tipo_Revestimento->isEmptyValue())
        sufixo += dblkpCQ_Tipo_Revestimento->keyValue().toString().trimmed() + QStringLiteral(" ");
    if (const int protetivo = dblkpCQ_Tipo_Protetivo->isEmptyValue() ? 0 : int(dblkpCQ_Tipo_Protetivo->keyValue().toInt()); protetivo > 0)
        sufixo += Retornar_Sigla_Tipo_Protetivo(protetivo) + QStringLiteral(" ");
    sufixo += edtDescr_Compl_Lote->text().trimmed();
    // This flag is read at each call and isn't part of the data kept above.
    const QString editavel = Select_Generico_Valor_Geral(
                                 QStringLiteral("Select T.Descr_Editavel_CadProduto  From CE_Produto P, CE_Tipo_Produto T  Where P.ID_Produto = %1"
                                                "    and T.ID_Tipo_Produto = P.ID_Tipo_Produto")
                                     .arg(vx::sqlNumber(produto)))
                                 .trimmed();
    // Only an exact "N" leads to the composed text. A blank flag, or a product that isn't found,
    // takes the description in edtProduto, and then the measures have no effect on the text.
    if (editavel != QLatin1String("N")) {
        edtDescr_Lote->setText(edtProduto->text() + sufixo);
        return;
    }
    edtDescr_Lote->setText(Montar_Descricao_Produto(ID_SubGrupo_Produto, Descricao_Qualidade, Descricao_Resu_Tipo_Produto, edtEspessura->value(),
                                                    edtLargura->value(), edtComprimento->value(), edtBase->value(), edtAba->value(),
                                                    edtAbinha->value(), edtDiametro->value(), Material_Decapado, true)
                           + sufixo);
}

// The edited lot of a saved change; its location, coating and protective type stay the stock's.
void TfrmCO_Recebimento_Item::Alterar_Dados_do_Lote()
{
    // Nothing is sent for a line without a lot, nor when Verificar_Produto_Grupo_7 holds for its
    // product. A line without product skips that test and goes on.
    const int produto = Inteiro("ID_Produto");
    const QString serie = Campo("Controle_Lote_Serie_Lote")->asString().trimmed();
    const qint64 lote = Inteiro("Controle_Lote_ID_Lote");
    if (serie.isEmpty() || lote <= 0 || (produto > 0 && Verificar_Produto_Grupo_7(produto)))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_lote"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), serie);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(lote));
    Adicionar_Elemento_XML(comando, QStringLiteral("descricao_lote"), edtDescr_Lote->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("descr_compl_lote"), edtDescr_Compl_Lote->text().trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("observacao_lote"), edtObservacao_Lote->text().trimmed());
    // The names stand in the order of Medidas_do_Lote, since the loop below joins the two by
    // index.
    const char *nomes[] = {"espessura_lote", "largura_lote", "comprimento_lote", "base_lote", "aba_lote", "abinha_lote", "diametro_lote"};
    const auto medidas = Medidas_do_Lote();
    // Only measures above 0 are sent. With thickness 2 and width 1200 and the others at 0, the
    // command carries two measure elements, and it says nothing about the other five.
    for (size_t i = 0; i < medidas.size(); ++i)
        if (const Decimal v = medidas[i]->value(); v > Decimal())
            Adicionar_Elemento_XML(comando, QString::fromLatin1(nomes[i]), vx::floatToStr(v));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

// The child lot of the returned parent, with no balance (the finalisation posts it); false
// when the stock module created none.
bool TfrmCO_Recebimento_Item::Criar_Lote_Filho_do_Retorno(QString &Serie, qint64 &Lote)
{
    // The results are cleared first, so a caller that gets false never finds the number of an
    // earlier lot in them.
    Serie.clear();
    Lote = 0;
    // The quantity and the description come from the editors and not from the dataset, so both
    // must be filled in before this is called. The parent is the pair Serie_Lote_Retornado and
    // ID_Lote_Pai_Retornado, and the invoice data is that of the receipt.
    const QString texto = QStringLiteral("<update_ce_lote_producao>") + Elemento_Comando("id_empresa", frmMain->Empresa_Atual)
                          + Elemento_Comando("serie_lote_pai", Serie_Lote_Retornado.trimmed())
                          + Elemento_Comando("id_lote_pai", ID_Lote_Pai_Retornado) + Elemento_Comando("id_produto_inicial", Inteiro("ID_Produto"))
                          + Elemento_Comando("id_fornecedor", ID_Terceiro)
                          + Elemento_Comando("quantidade_lote", vx::floatToStr(edtQuantidade_Recebida->value()))
                          + Elemento_Comando("id_tipo_lote", 3) + Elemento_Comando("descricao_lote", edtDescr_Lote->text().trimmed())
                          + Elemento_Comando("certif_qualid_acompanha", QStringLiteral("N"))
                          + Elemento_Comando("serie_nf_recebimento", Serie_NF_Recebto) + Elemento_Comando("nota_fiscal_recebimento", NF_Recebto)
                          + Elemento_Comando("data_emissao_nf_recebimento", vx::dateTimeToStr(Data_Emissao_NF_Recebto))
                          + Elemento_Comando("id_resp_entrada_lote", frmMain->Entidade_Atual) + QStringLiteral("</update_ce_lote_producao>");
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, texto);
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return false;
    }
    // An accepted answer without a document gives false with no message, unlike a refusal, so the
    // caller can't count on the user having been told.
    const QDomElement raiz = resposta.Xml.documentElement();
    if (raiz.isNull())
        return false;
    Serie = raiz.firstChildElement(QStringLiteral("serie_lote_filho")).text().trimmed();
    Lote = vx::strToIntDef(raiz.firstChildElement(QStringLiteral("id_lote_filho")).text().trimmed(), 0);
    // A lot is known only by series and number together. If one is missing, both are cleared, so
    // that half a key is never handed back.
    if (Serie.isEmpty() || Lote <= 0) {
        Serie.clear();
        Lote = 0;
        return false;
    }
    return true;
}

// The server keeps a lot that holds stock or moved; its refusal is shown.
void TfrmCO_Recebimento_Item::Excluir_Lote_Filho(const QString &Serie, qint64 Lote)
{
    // The outcome isn't returned. A caller that must know whether the lot is gone has to ask the
    // server.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("delete_ce_lote_producao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote_filho"), Serie.trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote_filho"), QString::number(Lote));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

// The lengths a new line of a purchase-order item takes from the sales delivery it serves.
void TfrmCO_Recebimento_Item::Inserir_Comprimentos_do_Pedido()
{
    // The command carries only keys, and the server finds the lengths from them. The line
    // therefore needs its number and its order item before this runs. It goes to the SCO module,
    // while the lot commands above go to SCE.
    const QString texto = QStringLiteral("<inserir_co_recebimento_item_compr>") + Elemento_Comando("id_recebimento", ID_Recebimento)
                          + Elemento_Comando("id_recebimento_item", Inteiro("ID_Recebimento_Item"))
                          + Elemento_Comando("id_pedido_compra", Inteiro("ID_Pedido_Compra"))
                          + Elemento_Comando("id_pedido_compra_item", Inteiro("ID_Pedido_Compra_Item"))
                          + QStringLiteral("</inserir_co_recebimento_item_compr>");
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCO, texto);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

void TfrmCO_Recebimento_Item::btnComprimentosClick()
{
    // The lengths hang on the line's number, so a line that has none yet opens nothing.
    if (Inteiro("ID_Recebimento_Item") <= 0)
        return;
    const int recebimento = ID_Recebimento;
    const int item = Inteiro("ID_Recebimento_Item");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento_Item_Compr"), this, [&](QWidget &w) {
        w.setProperty("ID_Recebimento", recebimento);
        w.setProperty("ID_Recebimento_Item", item);
    });
}

void TfrmCO_Recebimento_Item::btnBuscar_ProdutoClick()
{
    if (Entrada() <= 0) {
        vx::information(QStringLiteral("Deve ser selecionado um Tipo de Entrada antes de selecionar um produto!"));
        return;
    }
    // The line's current product seeds the search. Produto_Sugerido_da_Linha takes this row as a
    // whole, so the column order matters to it. A line without product yields no usable row, and
    // the search opens without a suggestion.
    const Vetor_Dinamico_Padrao atual = Select_Generico_Linha_Geral(
        QStringLiteral("Select P.ID_Tipo_Produto, P.Espessura, P.Largura, P.Comprimento, P.Base, P.Aba, P.Abinha, P.Diametro,"
                       " P.ID_Qualidade_Material, P.Material_Decapado, Q.Descricao_Qualidade_Material  From CE_Produto P"
                       "  Left Join CQ_Qualidade_Material Q On Q.ID_Qualidade_Material = P.ID_Qualidade_Material  Where P.ID_Produto = %1")
            .arg(vx::sqlNumber(Inteiro("ID_Produto"))));
    // This stays 0 unless the window reports a selection, so closing it without choosing and
    // choosing nothing are handled alike below.
    int escolhido = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCE_Procura_Produto"), this,
        [&](QWidget &w) {
            w.setProperty("Procura_Com_Grid", true);
            if (atual.isEmpty() || atual.value(0).trimmed().isEmpty())
                return;
            w.setProperty("Produto_Sugerido", QVariant::fromValue(Produto_Sugerido_da_Linha(atual)));
        },
        [&](QWidget &w) {
            if (w.property("Selecao_Efetuada").toBool())
                escolhido = w.property("ID_Produto_Selecionado").toInt();
        });
    // Outside an edit the search only serves for looking, and its result is dropped.
    if (!Editando())
        return;
    ID_Produto_Selecionado = escolhido;
    // No selection also removes the product the line had before, from the field and from the box.
    if (escolhido <= 0) {
        Campo("ID_Produto")->setAsInteger(0);
        edtProduto->clear();
        return;
    }
    Campo("ID_Produto")->setAsInteger(escolhido);
    const Vetor_Dinamico_Padrao produto = Select_Generico_Linha_Geral(
        QStringLiteral("Select Codigo_Unidade, Descricao_Produto  From CE_Produto  Where ID_Produto = ") + vx::sqlNumber(escolhido));
    // A product without a unit leaves the line's unit as it is.
    if (!produto.value(0).trimmed().isEmpty())
        Campo("Codigo_Unidade")->setAsString(produto.value(0).trimmed());
    edtProduto->setText(produto.value(1).trimmed());
    // These two run last, when the line already holds the new product and unit.
    Buscar_Aliquotas_do_Produto();
    Configurar_Campos_por_Tipo_de_Entrada();
}

void TfrmCO_Recebimento_Item::btnCadastro_de_ProdutosClick()
{
    // The product is only handed over, and nothing is read back when that window closes.
    const int produto = Inteiro("ID_Produto");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCE_Produto"), this, [&](QWidget &w) { w.setProperty("ID_Produto", produto); });
}
