// The confirmation of a destination: the checks, the child lot on the stock server, the save
// and the follow-up commands (see the header).

#include "client/production/UfrmPR_Ordem_Producao_Proc_Item_Destino.h"

#include "client/production/Producao_Comandos.h"
#include "client/production/Producao_Sql.h"
#include "client/shell/Certificado_Lote.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"

#include <QLineEdit>

namespace Confirmacao_Destino {

// These two values are compared with ID_Tipo_Destino. In btnconfirmarClick type 1 runs the
// sales-order checks, and type 2 is exempt from the weight requirement and from the automatic
// split. Any other type skips the sales-order checks but still needs a weight and can be split.
constexpr int kDestino_Pedido_Venda = 1;
constexpr int kDestino_Proximo_Processo = 2;
// Warehouse numbers that btnconfirmarClick writes into ID_Almoxarifado_Filho: 6 for a sales-order
// destination, 10 when the parent lot does not belong to the current company.
constexpr int kAlmoxarifado_Pedido_Venda = 6;
constexpr int kAlmoxarifado_Terceiros = 10;
constexpr int kGrupo_SubProduto = 6;
// Compared with quantity divided by weight, not with a count of destinations: a quotient of
// exactly 20 passes and 20.1 is refused. The refusal text in btnconfirmarClick spells out the 20,
// so the two must change together.
constexpr int kMaximo_Destinos_Automaticos = 20;

// The position in this list is the measure's index everywhere: Medida(i), the Medidas controls
// that receive the focus, kElementos_Medidas and the first seven columns of the query in
// Validar_Destino_Pedido_Venda. Moving one entry means moving it in all of them.
const char *const kCampos_Medidas[] = {"Espessura_Lote_Filho", "Largura_Lote_Filho", "Compr_Lote_Filho", "Base_Lote_Filho",
                                       "Aba_Lote_Filho", "Abinha_Lote_Filho", "Diametro_Lote_Filho"};
// Must stay parallel to kCampos_Medidas: Comando_Lote pairs the two lists by index, so a swapped
// entry would send one measure under another's name.
const char *const kElementos_Medidas[] = {"espessura_lote", "largura_lote", "comprimento_lote", "base_lote",
                                          "aba_lote", "abinha_lote", "diametro_lote"};
const QString kInformar_Pedido = QStringLiteral("É necessário informar o número do Pedido de Venda!");

// Both sides of a comparison go through this, so differences beyond the third decimal do not
// count. A tie goes to the even digit: 2.0005 becomes 2.000 and 2.0015 becomes 2.002.
vx::Decimal arredondado(const vx::Decimal &d) { return d.round(3, vx::Rounding::HalfEven); }

// Empty or non-numeric text gives 0, so a query or a reply without a usable number reads as "none"
// in the tests that follow.
int inteiroConfirmacao(const QString &texto) { return int(vx::strToIntDef(texto.trimmed(), 0)); }

// Pads with zeros and keeps the last six digits: 123 becomes "00000123" and then "000123", and 0
// becomes "000000".
QString seisDigitos(qint64 numero) { return (QStringLiteral("00000") + QString::number(numero)).right(6); }

} // namespace Confirmacao_Destino

// A measure left null counts as zero, both in the checks and in what is sent to the server. The
// index must be 0 to 6, as nothing here tests it.
vx::Decimal TfrmPR_Ordem_Producao_Proc_Item_Destino::Medida(int i) const
{
    const vx::Field *f = cdsPR_OP_Proc_Item_Destino.fieldByName(QString::fromLatin1(Confirmacao_Destino::kCampos_Medidas[i]));
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

// ---- Dimensions against the child product ----

bool TfrmPR_Ordem_Producao_Proc_Item_Destino::Validar_Medidas_Destino()
{
    // Thickness, width and length are tested in that order, and the first one out of range shows
    // its message, takes the focus and ends the check. The other four measures are not compared
    // here.
    const vx::Decimal espessura = Medida(0), largura = Medida(1), comprimento = Medida(2);
    // Built from text so that the margin is exactly 0.04 in decimal. Both ends are allowed:
    // against a current thickness of 2.00, 1.96 and 2.04 pass and 1.95 is refused.
    const vx::Decimal folgaEspessura = vx::Decimal::fromString(u"0.04");
    if (espessura < Espessura_Atual - folgaEspessura || espessura > Espessura_Atual + folgaEspessura) {
        vx::information(QStringLiteral("Espessura não permitida!"));
        Medidas[0]->setFocus();
        return false;
    }
    const bool naFaixa = largura >= Largura_Atual - 5 && largura <= Largura_Atual + 5;
    // The sub-group is looked up only when the width misses the normal margin of 5. For a current
    // width of 510 that margin is 505 to 515, but in sub-groups 1 and 2 a width such as 502 still
    // passes because it is above 500.
    if (!naFaixa) {
        const int subGrupo = Retornar_SubGrupo_Produto(ID_Produto_Filho);
        if (!((subGrupo == 1 || subGrupo == 2) && Largura_Atual == 510 && largura > 500)) {
            vx::information(QStringLiteral("Largura não permitida"));
            Medidas[1]->setFocus();
            return false;
        }
    }
    // The margin is 50 either way, ends included: against 3000, both 2950 and 3050 pass.
    if (comprimento < Comprimento_Atual - 50 || comprimento > Comprimento_Atual + 50) {
        vx::information(QStringLiteral("Comprimento não permitido!"));
        Medidas[2]->setFocus();
        return false;
    }
    return true;
}

// ---- A sales-order delivery ----

bool TfrmPR_Ordem_Producao_Proc_Item_Destino::Validar_Destino_Pedido_Venda()
{
    using namespace Confirmacao_Destino;
    // Both the order and its item are needed, because the dimension query and the quantity check
    // below look up one single order item.
    const int pedido = Inteiro("ID_Pedido_Venda"), item = Inteiro("ID_Pedido_Venda_Item");
    if (pedido <= 0 || item <= 0) {
        vx::information(kInformar_Pedido);
        return false;
    }
    // Ownership of the lot and the kind of order must agree. A company lot goes to an ordinary
    // order, and a lot of someone else goes to a Beneficiamento order. The tests below refuse the
    // two mixed cases.
    const bool loteDaEmpresa = Verificar_Lote_Pertence_Empresa(frmMain->Empresa_Atual, Serie_Lote_Pai, ID_Lote_Pai);
    const bool beneficiamento = Verificar_Pedido_Venda_Beneficiamento(pedido);
    if (!beneficiamento && !loteDaEmpresa) {
        vx::information(QStringLiteral("Lote não pertencente a empresa atual, o que exije que o P.V. seja de Serviços de Beneficiamento!!!"));
        return false;
    }
    // At this point the order is known to be Beneficiamento, since the other case has returned.
    // The lot's owner must also be the customer of that order, so that one customer's material is
    // not delivered to another.
    if (!loteDaEmpresa) {
        const int dono = inteiroConfirmacao(Select_Generico_Valor_SCE(
            QStringLiteral("Select IsNull(Proprietario_Lote, 0)  From CE_Lote  Where ID_Empresa = %1    and Serie_Lote = %2    and ID_Lote = %3")
                .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote_Pai), vx::sqlNumber(ID_Lote_Pai))));
        const int cliente = inteiroConfirmacao(Select_Generico_Valor_SVD(
            QStringLiteral("Select IsNull(ID_Terceiro, 0)  From VD_Pedido  Where ID_Pedido_Venda = ") + vx::sqlNumber(pedido)));
        if (dono != cliente) {
            vx::information(QStringLiteral("Lote não pertencente a Empresa Atual e também não pertencente ao Cliente do Pedido de Venda!!!"));
            return false;
        }
    }
    if (loteDaEmpresa && beneficiamento) {
        vx::information(
            QStringLiteral("Lote pertence a empresa atual. Não é permitido que o mesmo seja aplicado a Pedidos de Venda de Beneficiamento!!!"));
        return false;
    }
    // Columns 0 to 6 are the order item's measures in the order of kCampos_Medidas. Column 7 is
    // Material_Decapado of the ordered product and column 8 that of the child product being made.
    // IsNull turns missing measures into 0 and missing flags into 'N', matching how Medida treats
    // null.
    const Vetor_Dinamico_Padrao pv = Select_Generico_Linha_SPR(
        QStringLiteral("Select IsNull(B.Espessura_PV, 0), IsNull(B.Largura_PV, 0), IsNull(B.Comprimento_PV, 0), IsNull(B.Base_PV, 0),"
                       " IsNull(B.Aba_PV, 0), IsNull(B.Abinha_PV, 0), IsNull(B.Diametro_PV, 0), IsNull(C.Material_Decapado, 'N'),"
                       " IsNull(D.Material_Decapado, 'N')"
                       "  From PR_Ordem_Producao_Proc_Item A, VD_Pedido_Item B, CE_Produto C, CE_Produto D"
                       "  Where A.ID_Ordem_Producao = %1    and A.ID_Ordem_Producao_Proc = %2    and A.ID_Ordem_Producao_Proc_Item = %3"
                       "    and B.ID_Pedido_Venda = %4    and B.ID_Pedido_Venda_Item = %5    and C.ID_Produto = B.ID_Produto"
                       "    and D.ID_Produto = A.ID_Produto_Filho")
            .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc), vx::sqlNumber(Destino_ID_OP_Proc_Item), vx::sqlNumber(pedido),
                 vx::sqlNumber(item)));
    // When the query finds no row there is nothing to compare with, and control goes straight to
    // the quantity check.
    if (!pv.isEmpty()) {
        // The loop stops at the first difference, so the user gets one question however many
        // measures differ. A refusal ends the validation, while an acceptance goes on to the
        // Material_Decapado check. After rounding, 1000.0004 equals 1000 and raises no question.
        for (int i = 0; i < 7; ++i)
            if (arredondado(Medida(i)) != arredondado(vx::strToDecimalDef(pv.value(i).trimmed()))) {
                if (!vx::confirmNoPreselected(QStringLiteral("Dimensões não conferem com as informadas no Pedido de Venda! Confirma mesmo assim?")))
                    return false;
                break;
            }
        // The flags may differ in two directions, and the order's flag picks the text: "S" there
        // means the product being made lacks what the order asks for, otherwise the product has
        // what the order did not ask for. Either can be accepted by the user.
        const QString decapadoPV = pv.value(7).trimmed(), decapadoOP = pv.value(8).trimmed();
        if (decapadoPV != decapadoOP
            && !vx::confirmNoPreselected(
                decapadoPV == QLatin1String("S")
                    ? QStringLiteral("Material solicitado no PV é DECAPADO. O material que esta sendo produzido não atende as especificações "
                                     "do Pedido de Venda!!! Confirma mesmo assim?")
                    : QStringLiteral("Material que esta sendo produzido é DECAPADO. O Pedido de Venda não solicita o material com este tipo "
                                     "de especificação!!! Confirma mesmo assim?")))
            return false;
    }
    // Left for last, so the quantity is examined only after ownership, dimensions and material
    // have been accepted.
    return Verificar_Qtde_Programada();
}

// Adds this destination's quantity to what is already programmed for the same order item and
// delivery date, and compares the sum with the ordered quantity. Within the order it returns true
// without a question; above it, the result is the answer of
// Confirmar_Qtde_Programada_Acima_do_Pedido.
bool TfrmPR_Ordem_Producao_Proc_Item_Destino::Verificar_Qtde_Programada()
{
    using namespace Confirmacao_Destino;
    const int pedido = Inteiro("ID_Pedido_Venda"), item = Inteiro("ID_Pedido_Venda_Item");
    // A null delivery date becomes an invalid QDateTime, so the two lookups below receive an
    // invalid QDate instead of some default day.
    const QDateTime entrega = Campo("Data_Entrega_Item_PV")->isNull() ? QDateTime() : Campo("Data_Entrega_Item_PV")->asDateTime();
    vx::Decimal programada = Retornar_Quantidade_Programada_Item_PV(pedido, item, entrega.date());
    const vx::Decimal pedida = Retornar_Quantidade_Pedida_Item_PV(pedido, item, entrega.date());
    // The programme already counts the destination being edited at its saved quantity.
    if (cdsPR_OP_Proc_Item_Destino.state() == vx::DataSetState::Edit)
        programada = programada - Qtde_Antes_da_Edicao;
    const vx::Field *q = Campo("Qtde_OP_Proc_Item_Destino");
    const vx::Decimal quantidade = q->isNull() ? vx::Decimal() : q->asDecimal();
    // Reaching the ordered quantity exactly is allowed. Rounding both sides keeps a remainder
    // beyond the third decimal from raising the question.
    if (arredondado(quantidade + programada) <= arredondado(pedida))
        return true;
    return Confirmar_Qtde_Programada_Acima_do_Pedido(this, pedido, item, entrega, quantidade, programada, pedida);
}

// ---- The child lot ----

QDomDocument TfrmPR_Ordem_Producao_Proc_Item_Destino::Comando_Lote(const QString &Raiz, bool Insercao)
{
    using namespace Confirmacao_Destino;
    // Builds the part shared by the update_ce_lote_producao command and the automatic creation of
    // destinations; each caller appends its own elements to the returned document. The values come
    // from the current record, the parent lot's members and the edtDescr_Lote box, so the record
    // must already hold its final values.
    QDomDocument comando;
    Criar_Raiz_XML(comando, Raiz);
    const auto add = [&](const char *nome, const QString &valor) { Adicionar_Elemento_XML(comando, QString::fromLatin1(nome), valor); };
    const vx::Field *q = Campo("Qtde_OP_Proc_Item_Destino");
    add("id_empresa", QString::number(frmMain->Empresa_Atual));
    add("serie_lote_pai", Serie_Lote_Pai.trimmed());
    add("id_lote_pai", QString::number(ID_Lote_Pai));
    add("id_produto_inicial", QString::number(ID_Produto_Filho));
    add("id_qualid_material", QString::number(ID_Qualidade_Produto_Filho));
    add("id_fornecedor", QString::number(ID_Terceiro_do_Processo));
    // The parent lot's own key serves as the supplier's lot number: series "A" and number 123 give
    // "A000123".
    add("numero_lote_fornecedor", Serie_Lote_Pai.trimmed() + seisDigitos(ID_Lote_Pai));
    add("quantidade_lote", vx::floatToStr(q->isNull() ? vx::Decimal() : q->asDecimal()));
    // The lot type depends on whether the process has a third party: 3 when
    // ID_Terceiro_do_Processo is above 0, otherwise 2.
    add("id_tipo_lote", ID_Terceiro_do_Processo > 0 ? QStringLiteral("3") : QStringLiteral("2"));
    add("descricao_lote", edtDescr_Lote->text().trimmed());
    for (int i = 0; i < 7; ++i)
        add(kElementos_Medidas[i], vx::floatToStr(Medida(i)));
    add("id_tipo_destino", QString::number(Inteiro("ID_Tipo_Destino")));
    // These describe how the lot came in, with the production order standing as the receipt
    // document under the series "OP". They go out only when a lot is being made; an update leaves
    // them out.
    if (Insercao) {
        add("certif_qualid_acompanha", QStringLiteral("N"));
        add("serie_nf_recebimento", QStringLiteral("OP"));
        add("nota_fiscal_recebimento", QString::number(Destino_ID_OP));
        add("id_resp_entrada_lote", QString::number(frmMain->Entidade_Atual));
    }
    return comando;
}

// "update_ce_lote_producao": the child lot made (insertion) or brought up to date (edit); the
// reply's key goes into the record. False, with the refusal shown, when the server answered
// without the lot.
bool TfrmPR_Ordem_Producao_Proc_Item_Destino::Atualizar_Lote_Producao(bool Insercao)
{
    // A destination saved before without a child lot asks for one as a new destination does.
    Insercao = Insercao || Inteiro("ID_Lote_Filho") <= 0;
    QDomDocument comando = Comando_Lote(QStringLiteral("update_ce_lote_producao"), Insercao);
    const auto add = [&](const char *nome, const QString &valor) { Adicionar_Elemento_XML(comando, QString::fromLatin1(nome), valor); };
    // The box holds the series in its first character and the number in the next six: "A000123" is
    // sent as series "A" and lot 123.
    const QString caixa = edtLote->text().trimmed();
    // Three cases: a new lot with a typed key sends that key, a new lot with an empty box sends no
    // key, and an update sends the key already in the record.
    if (Insercao && !caixa.isEmpty()) {
        add("serie_lote_filho", caixa.left(1));
        add("id_lote_filho", QString::number(caixa.mid(1, 6).toLongLong()));
    } else if (!Insercao) {
        add("serie_lote_filho", Campo("Serie_Lote_Filho")->asString().trimmed());
        add("id_lote_filho", QString::number(Inteiro("ID_Lote_Filho")));
    }
    add("id_almoxarifado_lote_filho", QString::number(Inteiro("ID_Almoxarifado_Filho")));
    // The warehouse must have its final value by now, which is why btnconfirmarClick settles
    // ID_Almoxarifado_Filho before calling this method.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    // An empty reply counts as success and leaves the record's lot key as it was.
    if (resposta.Texto.trimmed().isEmpty())
        return true;
    const QDomElement raiz = resposta.Xml.documentElement();
    const QString serie = raiz.firstChildElement(QStringLiteral("serie_lote_filho")).text().trimmed();
    const int lote = Confirmacao_Destino::inteiroConfirmacao(raiz.firstChildElement(QStringLiteral("id_lote_filho")).text());
    // A reply with text counts as success only if it brings a series and a number above 0.
    // Otherwise it is read as a refusal, and the record's lot fields are not touched.
    if (serie.isEmpty() || lote <= 0) {
        vx::information(Texto_da_Recusa(resposta, QStringLiteral("mensagem_rejeicao")));
        return false;
    }
    // Written before the record is saved, so the destination is stored together with the key of
    // its lot.
    Campo("Serie_Lote_Filho")->setAsString(serie);
    Campo("ID_Lote_Filho")->setAsInteger(lote);
    // Only a lot whose key came from the server, with the box left empty, is remembered for
    // Excluir_Lote_Criado. A lot whose key the user typed is not remembered, so a failed save does
    // not delete it.
    if (Insercao && caixa.isEmpty()) {
        Serie_Lote_Criado = serie;
        ID_Lote_Criado = lote;
    }
    return true;
}

// A new destination whose save failed gives its new child lot up, so that the next confirm
// makes one lot, not a second.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::Excluir_Lote_Criado()
{
    // An empty series means this confirmation has no lot to give up: it was an update, or the key
    // was typed by the user.
    if (Serie_Lote_Criado.isEmpty())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("delete_ce_lote_producao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote_filho"), Serie_Lote_Criado);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote_filho"), QString::number(ID_Lote_Criado));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_destino"), QString::number(Inteiro("ID_Tipo_Destino")));
    // The key is already inside the command, so it can be forgotten before sending. A second call
    // then finds nothing to delete, whatever the server answers to this one.
    Serie_Lote_Criado.clear();
    ID_Lote_Criado = 0;
    const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SCE, comando), QStringLiteral("mensagem_rejeicao"));
    if (!recusa.isEmpty())
        vx::information(recusa);
    // The failed save may have left the dataset outside an editing state, so one is opened before
    // the lot fields are changed.
    if (!cdsPR_OP_Proc_Item_Destino.isEditing())
        cdsPR_OP_Proc_Item_Destino.edit();
    // With the key gone from the record, the next confirmation goes through the insertion branch
    // of Atualizar_Lote_Producao instead of updating a lot that was given up.
    Campo("Serie_Lote_Filho")->clear();
    Campo("ID_Lote_Filho")->clear();
}

// ---- Follow-up commands ----

void TfrmPR_Ordem_Producao_Proc_Item_Destino::Criar_Destinos_Automaticamente()
{
    // Passing true includes the receipt elements, because the server is asked to make further lots
    // here. The command goes to Enviar_Comando_SPR, unlike the single lot, which goes through
    // Enviar_Comando_SCE.
    QDomDocument comando = Comando_Lote(QStringLiteral("criacao_automatica_de_destinos_ordem_de_producao"), true);
    const auto add = [&](const char *nome, const QString &valor) { Adicionar_Elemento_XML(comando, QString::fromLatin1(nome), valor); };
    const vx::Field *peso = Campo("Peso_Max_OP_Proc_Item_Destino");
    const vx::Field *pecas = Campo("Qtde_Pecas_OP_ProcItem_Destino");
    add("peso_max_op_proc_item_destino", vx::floatToStr(peso->isNull() ? vx::Decimal() : peso->asDecimal()));
    add("qtde_pecas_op_procitem_destino", vx::floatToStr(vx::Decimal(pecas->isNull() ? 0 : pecas->asInteger())));
    // The four keys name the destination just saved, which is the one being split. They are read
    // from the current record, so this must run before the destinations are reopened.
    add("dest_id_ordem_producao", QString::number(Inteiro("ID_Ordem_Producao")));
    add("dest_id_ordem_producao_processo", QString::number(Inteiro("ID_Ordem_Producao_Processo")));
    add("dest_id_ordem_producao_proc_item", QString::number(Inteiro("ID_Ordem_Producao_Proc_Item")));
    add("dest_id_op_proc_item_destino", QString::number(Inteiro("ID_OP_Proc_Item_Destino")));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, comando);
    // Here any text in the reply means failure, unlike Atualizar_Lote_Producao, where the reply
    // may also carry the new lot's key.
    if (!resposta.Texto.trimmed().isEmpty())
        vx::information(QStringLiteral("Erro na Inserção dos Destinos"));
}

void TfrmPR_Ordem_Producao_Proc_Item_Destino::Atualizar_Tolerancias_Destinos()
{
    // The order number is the command's sole parameter, so without a valid one nothing is sent.
    if (Destino_ID_OP <= 0) {
        vx::information(QStringLiteral("Erro na Atualização das Tolerâncias dos Destinos da O.P."));
        return;
    }
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_tolerancias_destinos_op"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(Destino_ID_OP));
    // Lives until the end of the method, so it spans the command that follows.
    Mensagem_Aguarde aguarde;
    Executar_Comando(Enviar_Comando_SPR, comando);
}

// ---- Raw material against the customer's technical sheet ----

bool TfrmPR_Ordem_Producao_Proc_Item_Destino::Verificar_Materia_Prima_Ficha_Tecnica()
{
    // This condition is shared by the two lot queries below, and both must therefore give CE_Lote
    // the alias L.
    const QString doPai = QStringLiteral("L.ID_Empresa = %1    and L.Serie_Lote = %2    and L.ID_Lote = %3")
                              .arg(vx::sqlNumber(Inteiro("ID_Empresa")), vx::sqlText(Serie_Lote_Pai), vx::sqlNumber(ID_Lote_Pai));
    const int dono = Confirmacao_Destino::inteiroConfirmacao(
        Select_Generico_Valor_SVD(QStringLiteral("Select IsNull(L.Proprietario_Lote, 0)  From CE_Lote L  Where ") + doPai));
    // Only material of another owner is held against the sheet. When the owner is the current
    // company's own entity, the method returns true without filling Codigo_Material_Cliente or
    // Numero_Lote_Fornecedor.
    if (dono == Retornar_Terceiro_Empresa_Atual())
        return true;
    // The sheet row must match the order's customer, the item's product and the customer's
    // material code on the item, and have status 4. Both codes are kept in members because the
    // question in btnconfirmarClick and the e-mail quote them after this method returns false.
    Codigo_Material_Cliente = Select_Generico_Valor_SVD(
                                  QStringLiteral("Select F.Cod_Materia_Prima_Cliente  From VD_Pedido V, VD_Pedido_Item I, VD_Ficha_Tec_Cliente_Produto F"
                                                 "  Where V.ID_Pedido_Venda = %1    and I.ID_Pedido_Venda = V.ID_Pedido_Venda"
                                                 "    and I.ID_Pedido_Venda_Item = %2    and F.ID_Terceiro = V.ID_Terceiro"
                                                 "    and F.ID_Produto = I.ID_Produto    and F.Codigo_Material_Cliente = I.Codigo_Material_no_Cliente"
                                                 "    and F.ID_Status_FT_ClienteProduto = 4")
                                      .arg(vx::sqlNumber(Inteiro("ID_Pedido_Venda")), vx::sqlNumber(Inteiro("ID_Pedido_Venda_Item"))))
                                  .trimmed();
    // The number is taken not from the parent lot itself but from the first lot of its line:
    // CE_Lote is joined to itself through the Primeiro_Lote_Pai columns.
    Numero_Lote_Fornecedor = Select_Generico_Valor_SVD(
                                 QStringLiteral("Select P.Numero_Lote_Fornecedor  From CE_Lote L, CE_Lote P  Where %1"
                                                "    and P.ID_Empresa = L.ID_Empresa    and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote"
                                                "    and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote")
                                     .arg(doPai))
                                 .trimmed();
    // A plain text comparison after trimming, so "0123" and "123" are different codes.
    return Codigo_Material_Cliente == Numero_Lote_Fornecedor;
}

// Runs after Verificar_Materia_Prima_Ficha_Tecnica has returned false, since the text quotes the
// two codes which that method leaves in the members.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::Enviar_EMail_Materia_Prima()
{
    using namespace Confirmacao_Destino;
    const int pedido = Inteiro("ID_Pedido_Venda"), item = Inteiro("ID_Pedido_Venda_Item");
    // The draft is addressed to the parent entity of the current user.
    const QString login = Retornar_Login_Entidade(Retornar_Entidade_Pai(frmMain->Entidade_Atual));
    const Vetor_Dinamico_Padrao ordem = Select_Generico_Linha_SPR(
        QStringLiteral("Select Serie_Lote_Inicial, IsNull(ID_Lote_Inicial, 0), Data_Ordem_Producao  From PR_Ordem_Producao"
                       "  Where ID_Ordem_Producao = ")
        + vx::sqlNumber(Destino_ID_OP));
    const QString codigoItem = Select_Generico_Valor_SVD(
                                   QStringLiteral("Select F.Codigo_Material_Cliente  From VD_Pedido V, VD_Pedido_Item I, VD_Ficha_Tec_Cliente_Produto F"
                                                  "  Where V.ID_Pedido_Venda = %1    and I.ID_Pedido_Venda = V.ID_Pedido_Venda"
                                                  "    and I.ID_Pedido_Venda_Item = %2    and F.ID_Terceiro = V.ID_Terceiro"
                                                  "    and F.ID_Produto = I.ID_Produto    and F.Codigo_Material_Cliente = I.Codigo_Material_no_Cliente"
                                                  "    and F.ID_Status_FT_ClienteProduto = 4")
                                       .arg(vx::sqlNumber(pedido), vx::sqlNumber(item)))
                                   .trimmed();
    // Stays invalid when the text cannot be converted, and the date line in the body tests for
    // that. A missing date must not stop the message.
    QDate inclusao;
    try {
        inclusao = vx::strToDateTime(ordem.value(2).trimmed()).date();
    } catch (const vx::ConvertError &) {
        // an order without a date: the line ends empty
    }
    TEMail_Rascunho rascunho;
    rascunho.Assunto = QStringLiteral("Criação de Destinos de O.P. Nº ") + QString::number(Destino_ID_OP);
    // Lot and order numbers are padded to six digits and the item to two: order 45, item 3 reads
    // "000045/03".
    rascunho.Corpo = QStringLiteral("A matéria-prima do lote ") + ordem.value(0).trimmed()
                     + seisDigitos(inteiroConfirmacao(ordem.value(1))) + QStringLiteral(", ") + QStringLiteral("de código ") + Numero_Lote_Fornecedor
                     + QStringLiteral(", está sendo aplicada para a fabricação do item ") + codigoItem + QStringLiteral(", no PV ")
                     + seisDigitos(pedido) + QLatin1Char('/') + (QStringLiteral("0") + QString::number(item)).right(2) + QLatin1Char('.')
                     + QLatin1Char('\r') + QStringLiteral("O código da matéria-prima constante na Ficha Técnica deste material é ")
                     + Codigo_Material_Cliente + QStringLiteral(", e não corresponde a matéria-prima que está sendo aplicada.")
                     + QStringLiteral("\r\r") + QStringLiteral("Responsável Inclusão O.P.: ")
                     + Retornar_Descricao_Entidade(frmMain->Entidade_Atual) + QStringLiteral("\r\r") + QStringLiteral("Data Inclusão O.P.: ")
                     + (inclusao.isValid() ? inclusao.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    rascunho.Para_Nomes = login;
    rascunho.Para_Logins = login;
    rascunho.Assunto_Fixo = true;
    rascunho.Sem_Cancelar = true;
    const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
    // A draft that comes back without text sends nothing. The destination stays as saved and the
    // confirmation carries on.
    if (escrito.Texto.trimmed().isEmpty())
        return;
    QStringList ids;
    if (escrito.Copia_Oculta_Marcada)
        ids << QString::number(frmMain->Entidade_Atual);
    // The parent entity's login and the current user are added whatever the draft's own lists
    // hold, so changing the addresses in the draft does not leave them out.
    ids << escrito.IDs_Para << escrito.IDs_Com_Copia << QString::number(Retornar_ID_Entidade_do_Login(login))
        << QString::number(Retornar_ID_Entidade_do_Login(Retornar_Login_Entidade(frmMain->Entidade_Atual)));
    Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false, ids);
}

// ---- The confirmation ----

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnconfirmarClick()
{
    using namespace Confirmacao_Destino;
    // Lowered first, because the test after the base class's confirmation relies on it: a value
    // left true by an earlier save would make a failed one look successful.
    Atualizacao_OK = false;
    // The record is read only after Gravar_Controle_Atual has succeeded, since the checks below
    // work on the fields and not on the controls.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    if (Inteiro("ID_Almoxarifado_Filho") <= 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o Almoxarifado para prosseguir"));
        dblkpAlmoxarifado->setFocus();
        return;
    }
    if (const int a = Inteiro("ID_Almoxarifado_Filho"); a == 1 || a == kAlmoxarifado_Terceiros)
        dblkpAlmoxarifado->setEnabled(false);
    if (!Validar_Medidas_Destino())
        return;
    // Kept in locals for the whole method, so the checks before the save and the raw material
    // check after it work with the same order and item.
    const int pedido = Inteiro("ID_Pedido_Venda"), item = Inteiro("ID_Pedido_Venda_Item");
    // An item or a delivery date has no meaning without its order, so either of them alone is
    // refused. A destination with none of the three passes.
    if ((item > 0 || !Campo("Data_Entrega_Item_PV")->isNull()) && pedido <= 0) {
        vx::information(kInformar_Pedido);
        return;
    }
    // For an interstate order, imported material must match on both sides: imported order with
    // imported lot, or neither. Each mismatch has its own message.
    if (Verificar_Pedido_Venda_Interestadual(pedido)) {
        const bool loteImportado = Verificar_Lote_Material_Importado(frmMain->Empresa_Atual, Serie_Lote_Pai, ID_Lote_Pai);
        const bool pedidoImportado = Verificar_Pedido_Venda_Material_Importado(pedido);
        if (pedidoImportado && !loteImportado) {
            vx::information(QStringLiteral("Para o PV selecionado é obrigatória a seleção de somente Lotes de Material Importado!!!"));
            return;
        }
        if (!pedidoImportado && loteImportado) {
            vx::information(QStringLiteral("O PV selecionado não pode conter Lotes de Material Importado!!!"));
            return;
        }
    }
    // Counts the order item's product if it belongs to the sub-product group; any row found
    // refuses the reservation. The next test applies the same rule from the other side, to the
    // child product being made.
    if (pedido > 0
        && inteiroConfirmacao(Select_Generico_Valor_SVD(
               QStringLiteral("Select Count(*)  From VD_Pedido_Item A, CE_Produto B, CE_Tipo_Produto C  Where A.ID_Pedido_Venda = %1"
                              "    and A.ID_Pedido_Venda_Item = %2    and B.ID_Produto = A.ID_Produto    and B.ID_Empresa = %3"
                              "    and C.ID_Tipo_Produto = B.ID_Tipo_Produto    and C.ID_Grupo_Produto = %4")
                   .arg(vx::sqlNumber(pedido), vx::sqlNumber(item), vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(kGrupo_SubProduto))))
               > 0) {
        vx::information(QStringLiteral("O Sistema não permite que sejam efetuadas reservas de Lotes em Itens de Pedidos de Venda de Sub-Produtos!!!"));
        return;
    }
    if (pedido > 0 && Retornar_Grupo_Produto(ID_Produto_Filho) == kGrupo_SubProduto) {
        vx::information(QStringLiteral("O Sistema não permite que lotes de SubProdutos sejam alocados para Pedidos de Venda!!!"));
        return;
    }
    // The product's measure limits are checked here only when the user typed a lot key. An empty
    // box skips this step.
    if (!edtLote->text().trimmed().isEmpty()) {
        const QString recusa =
            Validar_Medidas_do_Produto(ID_Produto_Filho, 0, Medida(0), Medida(1), Medida(2), Medida(3), Medida(4), Medida(5), Medida(6));
        if (!recusa.isEmpty()) {
            vx::information(recusa);
            return;
        }
    }
    // Taken before the automatic choice below overwrites the field. The comparison near the end
    // needs the user's warehouse to know whether it was changed.
    const int almoxarifadoLembrado = Inteiro("ID_Almoxarifado_Filho");
    const int tipo = Inteiro("ID_Tipo_Destino");
    // The user's warehouse is replaced by rule: 6 for a sales order, 10 for a lot not owned by the
    // company, otherwise 1 for sub-group 2 and 3 for the rest. If the user chose 3 and the product
    // is in sub-group 2, the field becomes 1 and the warehouse command goes out after the save.
    if (tipo == kDestino_Pedido_Venda) {
        if (!Validar_Destino_Pedido_Venda())
            return;
        Campo("ID_Almoxarifado_Filho")->setAsInteger(kAlmoxarifado_Pedido_Venda);
    } else if (!Verificar_Lote_Pertence_Empresa(frmMain->Empresa_Atual, Serie_Lote_Pai, ID_Lote_Pai))
        Campo("ID_Almoxarifado_Filho")->setAsInteger(kAlmoxarifado_Terceiros);
    else
        Campo("ID_Almoxarifado_Filho")->setAsInteger(Retornar_SubGrupo_Produto(ID_Produto_Filho) == 2 ? 1 : 3);

    // The split below divides by the maximum bale weight: the required fields are checked
    // before it, and a weight not above 0 counts as missing where it is required.
    if (!Campos_Obrigatorios_Preenchidos())
        return;
    const vx::Field *campoPeso = Campo("Peso_Max_OP_Proc_Item_Destino");
    const vx::Field *campoQtde = Campo("Qtde_OP_Proc_Item_Destino");
    const vx::Field *campoPecas = Campo("Qtde_Pecas_OP_ProcItem_Destino");
    const vx::Decimal peso = campoPeso->isNull() ? vx::Decimal() : campoPeso->asDecimal();
    const vx::Decimal quantidade = campoQtde->isNull() ? vx::Decimal() : campoQtde->asDecimal();
    const int pecas = campoPecas->isNull() ? 0 : int(campoPecas->asInteger());
    // Type 2 may go without a weight. For the other types this guarantees a weight above 0, which
    // the division further down depends on.
    if (tipo != kDestino_Proximo_Processo && peso <= vx::Decimal()) {
        Avisar_Campo_Obrigatorio(campoPeso->displayLabel());
        return;
    }
    // Strictly greater: 5000 against a maximum weight of 5000 is one destination, 5001 asks for
    // the split. Type 2 is never split, so its possibly zero weight does not reach the division.
    const bool automatico = tipo != kDestino_Proximo_Processo && quantidade > peso;
    if (automatico) {
        // Declining ends the confirmation with nothing saved; the quantity is not stored as one
        // oversized destination.
        if (!vx::confirm(QStringLiteral("Deseja Efetuar Criação Automática de Destinos de Ordem de Produção?"))) {
            dblkpAlmoxarifado->setEnabled(false);
            return;
        }
        // With a weight of 5000, a quantity of 100000 gives exactly 20 and passes, while 101000
        // gives 20.2 and is refused.
        if (quantidade / peso > vx::Decimal(kMaximo_Destinos_Automaticos)) {
            vx::information(QStringLiteral("Não é permitida a Criação Automática de mais de 20 destinos"));
            return;
        }
    }
    // The quality certificate is tested only for sales-order destinations, and only while
    // Verificar_Travar_Programacao_Tolerancia returns true. An empty answer means there is no
    // objection.
    if (tipo == kDestino_Pedido_Venda && Verificar_Travar_Programacao_Tolerancia()) {
        const QString recusa = Validar_Certificado_Qualidade_do_Lote(pedido, item, Serie_Lote_Pai, ID_Lote_Pai);
        if (!recusa.trimmed().isEmpty()) {
            vx::information(recusa);
            return;
        }
    }
    // An edit may lower the quantity down to what was already received from this destination, but
    // not below it.
    if (quantidade < Retornar_Quantidade_Recebida_Destino()) {
        vx::information(QStringLiteral("Quantidade já recebida deste destino é maior do que a quantidade informada!"));
        return;
    }
    // Both maximums may be reached but not passed, and a quantity of zero is refused. This is the
    // last check before anything is changed on a server.
    if (quantidade > Qtde_Maxima_Permitida || pecas > Qtde_Pecas_Maxima_Permitida || quantidade == vx::Decimal()) {
        vx::information(QStringLiteral("Quantidades informadas não permitidas"));
        return;
    }

    // The lot is requested before the save because the record must carry its key. If the request
    // is refused, the record is not saved and the user stays in the form.
    const bool insercao = cdsPR_OP_Proc_Item_Destino.state() == vx::DataSetState::Insert;
    if (!Atualizar_Lote_Producao(insercao))
        return;
    // The base class performs the save itself, and Atualizacao_OK tells below whether it worked.
    TfrmPadraoCadastro::btnconfirmarClick();
    dblkpAlmoxarifado->setEnabled(false);
    if (!Atualizacao_OK) {
        // Nothing was saved: the new lot goes, and nothing about the destination is asked or sent.
        Excluir_Lote_Criado();
        return;
    }
    // The lot now belongs to a saved destination. If its key stayed here, a later edit whose save
    // failed would delete that lot.
    Serie_Lote_Criado.clear();
    ID_Lote_Criado = 0;

    // This question comes after the save, so refusing it means deleting the destination that was
    // just stored.
    if (pedido > 0 && item > 0 && !Verificar_Materia_Prima_Ficha_Tecnica()) {
        if (!vx::confirmNoPreselected(QStringLiteral("Código da Matéria-Prima ") + Numero_Lote_Fornecedor
                                      + QStringLiteral(" aplicada no item programado ") + Codigo_Material_Cliente
                                      + QStringLiteral(" não corresponde ao Código da Matéria-Prima da Ficha Técnica. Deseja Prosseguir ?"))) {
            QDomDocument comando;
            Criar_Raiz_XML(comando, QStringLiteral("excluir_op_proc_item_destino"));
            // The element names are the field names in lower case, so ID_OP_Proc_Item_Destino is
            // sent as id_op_proc_item_destino. The same scheme is used for the lengths command
            // below.
            for (const char *chave : {"ID_Ordem_Producao", "ID_Ordem_Producao_Processo", "ID_Ordem_Producao_Proc_Item", "ID_OP_Proc_Item_Destino"})
                Adicionar_Elemento_XML(comando, QString::fromLatin1(chave).toLower(), QString::number(Inteiro(chave)));
            {
                // The inner block ends this object's life before the destinations are reopened.
                Mensagem_Aguarde aguarde;
                Executar_Comando(Enviar_Comando_SPR, comando);
            }
            Reabrir_Destinos();
            // With the destination withdrawn, none of the follow-up commands below may run for it.
            return;
        }
        // Reached when the user goes ahead in spite of the differing codes; the e-mail reports
        // that choice.
        Enviar_EMail_Materia_Prima();
    }
    // The split must read the saved record before Reabrir_Destinos reloads the list. The warehouse
    // command belongs to the other branch: it is sent for an unsplit destination whose warehouse
    // is no longer the one the user had chosen.
    if (automatico) {
        Criar_Destinos_Automaticamente();
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
        Reabrir_Destinos();
    } else if (Inteiro("ID_Almoxarifado_Filho") != almoxarifadoLembrado) {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("atualizar_almoxarifado_processos_filhos_op_processo"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(Inteiro("ID_Ordem_Producao")));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(Inteiro("ID_Empresa")));
        Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), Campo("Serie_Lote_Filho")->asString());
        Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(Inteiro("ID_Lote_Filho")));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_almoxarifado_novo"), QString::number(Inteiro("ID_Almoxarifado_Filho")));
        Executar_Comando(Enviar_Comando_SPR, comando);
    }
    Controles_da_Edicao(false, false, false);
    Habilitar_Medidas(true);
    QDomDocument comprimentos;
    Criar_Raiz_XML(comprimentos, QStringLiteral("inserir_op_producao_proc_item_compr"));
    for (const char *chave : {"ID_Ordem_Producao", "ID_Ordem_Producao_Processo", "ID_Ordem_Producao_Proc_Item", "ID_OP_Proc_Item_Destino",
                              "ID_Pedido_Venda", "ID_Pedido_Venda_Item"})
        Adicionar_Elemento_XML(comprimentos, QString::fromLatin1(chave).toLower(), QString::number(Inteiro(chave)));
    // The element is always present, with empty content when the destination has no delivery date.
    const vx::Field *entrega = Campo("Data_Entrega_Item_PV");
    Adicionar_Elemento_XML(comprimentos, QStringLiteral("data_entrega_item_pv"),
                           entrega->isNull() ? QString() : vx::dateTimeToStr(entrega->asDateTime()));
    Executar_Comando(Enviar_Comando_SPR, comprimentos);
    // Pending certificates are requested only once the order has left the Em_Aberto status; for an
    // open order the command is skipped.
    if (Retornar_Status_Ordem_Producao(Destino_ID_OP) != vx::domain::Status_Ordem_Producao::Em_Aberto) {
        QDomDocument certificados;
        Criar_Raiz_XML(certificados, QStringLiteral("criar_certificados_pendentes_op"));
        Adicionar_Elemento_XML(certificados, QStringLiteral("id_ordem_producao"), QString::number(Destino_ID_OP));
        Executar_Comando(Enviar_Comando_SCQ, certificados);
    }
    Atualizar_Tolerancias_Destinos();
    // Called directly, as no move to another record is certain to have triggered it since the
    // save.
    cdsPR_OP_Proc_Item_DestinoAfterScroll();
    // The purchase order is adjusted only when the process has one; 0 or less means there is none.
    if (const int pedidoCompra = Pedido_Compra_Processo(); pedidoCompra > 0)
        Alterar_Pedido_Compra_de_Beneficiamento(pedidoCompra, Destino_ID_OP, Destino_ID_OP_Proc);
}
