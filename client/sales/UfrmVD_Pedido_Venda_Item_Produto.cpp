// The item window's product side: the product search with the product's dimensions and properties, the
// descriptions shown beside the item, the description of the material sold composed from
// product, dimensions, quality, complement and coating, the customer's product technical
// sheet check, the quality and packaging searches, the "Mais Comp. Quím." panel, and the
// dimension, quantity, price and packaging checks of the save.

#include "client/sales/UfrmVD_Pedido_Venda_Item.h"

#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>

namespace {

// The fields whose change composes the description again while the item is edited.
constexpr const char *kCamposDaDescricao[] = {"Espessura_PV", "Largura_PV", "Comprimento_PV", "Base_PV", "Aba_PV", "Abinha_PV",
                                              "Diametro_PV", "Descr_Compl_Item_PV", "Aliquota_ICMS_Item_PV", "Aliquota_IPI_Item_PV",
                                              "Reducao_ICMS_Item_PV"};

constexpr int kTamanhoDescricaoMaterial = 80;

} // namespace

void TfrmVD_Pedido_Venda_Item::Criar_Gatilhos_da_Especificacao()
{
    // The same handler serves each listed field. The quality is not in the list; its changes reach
    // the description through the button's exit handler below.
    for (const char *nome : kCamposDaDescricao)
        Campo(nome)->onChange = [this](vx::Field &) {
            // The flag is up while Montar_Descricao_Material_PV writes its result, so a change set
            // off by that write does not start another composition.
            if (Editando() && !Montando_Descricao_)
                Montar_Descricao_Material_PV();
        };
    // btnQualidadeClick empties the description; leaving the button composes it again with the
    // quality just chosen.
    vx::onExit(btnQualidade, [this] {
        if (Editando())
            Montar_Descricao_Material_PV();
    });
    // Both the material code and the purchase-order item lead to the same method on exit, which
    // decides by the code whether the customer's sheet applies.
    for (const char *nome : {"dbedtCodigo_Material_no_Cliente", "dbedtPedido_Compra_Item_Cliente"})
        vx::onExit(findChild<QWidget *>(QString::fromLatin1(nome)), [this] { Aplicar_Codigo_Material_Cliente(); });
}

// ---- Descriptions ----

void TfrmVD_Pedido_Venda_Item::Carregar_Descricoes_Item()
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString produto = vx::sqlNumber(Inteiro_do_Campo("ID_Produto"));
    // A Select without a From of its own, with one subquery per column: a missing packaging or
    // quality leaves its own column empty and does not lose the others, and a single request
    // brings everything.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SVD(
        QStringLiteral("Select (Select Descricao_Embalagem  From PG_Embalagem  Where ID_Empresa = %1    and ID_Embalagem = %2),"
                       " (Select Descricao_Qualidade_Material  From CQ_Qualidade_Material  Where ID_Empresa = %1    and ID_Qualidade_Material = %3),"
                       " (Select Descricao_Produto  From CE_Produto  Where ID_Produto = %4),"
                       " (Select Espessura  From CE_Produto  Where ID_Produto = %4),"
                       " (Select Largura  From CE_Produto  Where ID_Produto = %4),"
                       " (Select Comprimento  From CE_Produto  Where ID_Produto = %4),"
                       " (Select Descr_Status_Pedido_Item  From VD_Status_Pedido_Item  Where ID_Status_Pedido_Item = %5),"
                       " (Select Descricao_Produto  From CE_Produto  Where ID_Produto = %6),"
                       " (Select Max(ID_Cotacao_Venda)  From VD_Cotacao  Where ID_Empresa = %1    and ID_Pedido_Venda = %7"
                       "    and ID_Pedido_Venda_Item = %8)")
            .arg(empresa, vx::sqlNumber(Inteiro_do_Campo("ID_Embalagem")), vx::sqlNumber(Inteiro_do_Campo("ID_Qualidade_Material_PV")),
                 produto, vx::sqlNumber(Inteiro_do_Campo("ID_Status_Pedido_Item")),
                 vx::sqlNumber(Inteiro_do_Campo("ID_Produto_Fat_Transferencia")), vx::sqlNumber(ID_Pedido_Venda),
                 vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item"))));
    // The positions below follow the column order of the Select: 0 packaging, 1 quality, 2 to 5
    // the product and its dimensions, 6 status, 7 billing product, 8 quotation.
    const auto texto = [&linha](int i) { return linha.value(i); };
    edtEmbalagem->setText(texto(0));
    edtQualidade->setText(texto(1).trimmed());
    edtProduto->setText(texto(2));
    // These three members are the reference for Validar_Medidas_Conforme_Produto. They have to be
    // loaded again whenever the item's product changes, or the save would compare the item with
    // the former product.
    Espessura_Prod_Atual = vx::strToDecimalDef(texto(3).trimmed());
    Largura_Prod_Atual = vx::strToDecimalDef(texto(4).trimmed());
    Comprimento_Prod_Atual = vx::strToDecimalDef(texto(5).trimmed());
    edtStatus_Item->setText(texto(6).trimmed());
    edtProduto_Fat_Transferencia->setText(texto(7));
    // The highest quotation ID linked to this order item, empty when there is none.
    // btnVisualizar_CotacaoClick reads this box to choose which window to open.
    edtCotacao->setText(texto(8).trimmed());
    // The billing product's label, box and button appear only when another company invoices the
    // transfer.
    const bool faturamento = ID_Empresa_Fat_Transferencia > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{lblProduto_Fat_Transferencia, edtProduto_Fat_Transferencia, btnProduto_Fat_Transferencia})
        w->setVisible(faturamento);
}

// The description of the material sold: the product's own for groups 6 and 9 and subgroup
// 12, otherwise composed from its type and the item's dimensions, quality and coating; the
// complement follows. Cut at the 80 characters the item holds.
void TfrmVD_Pedido_Venda_Item::Montar_Descricao_Material_PV()
{
    // Without a product there is nothing to compose from, and the description on the item is left
    // as it is.
    const int produto = Inteiro_do_Campo("ID_Produto");
    if (produto <= 0)
        return;
    // Columns by position: 0 Material_Decapado, 1 subgroup, 2 the type's short description, 3
    // group, 4 the product's own description. The group and subgroup come through the product's
    // type.
    const Vetor_Dinamico_Padrao tipo = Select_Generico_Linha_SVD(
        QStringLiteral("Select P.Material_Decapado, T.ID_SubGrupo_Produto, T.Descricao_Resu_Tipo_Produto, T.ID_Grupo_Produto, P.Descricao_Produto"
                       "  From CE_Produto P, CE_Tipo_Produto T  Where T.ID_Tipo_Produto = P.ID_Tipo_Produto    and P.ID_Produto = ")
        + vx::sqlNumber(produto));
    const int subgrupo = int(vx::strToIntDef(tipo.value(1).trimmed(), 0));
    const int grupo = int(vx::strToIntDef(tipo.value(3).trimmed(), 0));
    // The quality's text is taken from its box, so the field is tested first: without a quality
    // ID, text still in the box does not enter the description. The coating is left out in the
    // same case.
    const bool comQualidade = Inteiro_do_Campo("ID_Qualidade_Material_PV") > 0;
    const QString complemento = Campo("Descr_Compl_Item_PV")->asString().trimmed();
    QString descricao;
    // Here the dimensions, quality and coating are ignored. A product described as "CHAPA" with
    // the complement "ESPECIAL" gives "CHAPA ESPECIAL".
    if (grupo == 6 || grupo == 9 || subgrupo == 12) {
        descricao = tipo.value(4) + QLatin1Char(' ') + complemento;
    } else {
        // The subgroup goes along with all seven dimensions, and the complement and the coating
        // code are appended afterwards, each after a space. Being last, the coating is the first
        // part lost when the text is too long.
        descricao = Montar_Descricao_Produto(subgrupo, comQualidade ? edtQualidade->text().trimmed() : QString(), tipo.value(2),
                                             Decimal_do_Campo("Espessura_PV"), Decimal_do_Campo("Largura_PV"),
                                             Decimal_do_Campo("Comprimento_PV"), Decimal_do_Campo("Base_PV"), Decimal_do_Campo("Aba_PV"),
                                             Decimal_do_Campo("Abinha_PV"), Decimal_do_Campo("Diametro_PV"), tipo.value(0).trimmed(), true)
                    + QLatin1Char(' ') + complemento + QLatin1Char(' ')
                    + (comQualidade ? Campo("Cod_Tipo_Revestimento")->asString() : QString());
    }
    // Raised around the write so that the handlers set in Criar_Gatilhos_da_Especificacao do not
    // compose again from inside it. It must be lowered right after, or later edits would no longer
    // update the description.
    Montando_Descricao_ = true;
    // A composed text of 95 characters loses its last 15; a shorter one is stored whole.
    Campo("Descricao_Material_PV")->setAsString(descricao.left(kTamanhoDescricaoMaterial));
    Montando_Descricao_ = false;
}

// ---- Technical sheet ----

bool TfrmVD_Pedido_Venda_Item::Verificar_Existencia_FT_Produto()
{
    // Takes the product and the customer code from the item's fields, while the overload below
    // accepts them from a caller, as btnCodigo_Material_ClienteClick does with a fresh pick.
    return Verificar_Existencia_Ficha_Tecnica_Produto(Inteiro_do_Campo("ID_Produto"), Campo("Codigo_Material_no_Cliente")->asString());
}

bool TfrmVD_Pedido_Venda_Item::Verificar_Existencia_Ficha_Tecnica_Produto(int ID_Produto, const QString &Codigo_Material_Cliente)
{
    // A sheet belongs to a product and a customer code together, so without either the answer is
    // no and the server is not asked.
    if (ID_Produto == 0 || Codigo_Material_Cliente.trimmed().isEmpty())
        return false;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("verificar_existencia_ft_cliente_produto"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(ID_Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(ID_Produto));
    // Sent trimmed, as Importar_Ficha_Tecnica_Cliente_Produto also does in its query, so stray
    // spaces in the typed code do not hide the sheet.
    Adicionar_Elemento_XML(comando, QStringLiteral("codigo_material_cliente"), Codigo_Material_Cliente.trimmed());
    const QString resposta = Enviar_Comando_SVD(Texto_Comando_XML(comando));
    // An empty reply is reported to the user and then counts as "no sheet", which for a
    // programming customer makes the save stop.
    if (resposta.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Objeto Geral_COM não retornou valores, verifique junto ao Administrador !"));
        return false;
    }
    // Parsed into a document of its own, so the shared reply document of the main window is not
    // disturbed. An unreadable reply has no such element, its text is empty, and the result is
    // false.
    QDomDocument xml;
    xml.setContent(resposta);
    return xml.documentElement().firstChildElement(QStringLiteral("existe_ficha_tecnica")).text().trimmed().toUpper()
           == QLatin1String("S");
}

// Save step 4: a programming customer buys only what its technical sheet holds.
bool TfrmVD_Pedido_Venda_Item::Verificar_Ficha_Tecnica_Cliente_Programacao()
{
    // The result is kept in the member as well as tested here. The customer is looked up only when
    // the sheet is missing, so an item with a sheet passes at once and another kind of customer
    // passes without one.
    Possui_FT_Produto = Verificar_Existencia_FT_Produto();
    if (!Possui_FT_Produto && Verificar_Cliente_de_Programacao(ID_Terceiro)) {
        vx::information(QStringLiteral("Para Clientes de Programação a Ficha Técnica do Produto do Cliente deve estar devidamente cadastrada no Sistema!"));
        return false;
    }
    return true;
}

void TfrmVD_Pedido_Venda_Item::btnFicha_Tecnica_ProdutoClick()
{
    const QString codigo = Campo("Codigo_Material_no_Cliente")->asString().trimmed();
    // Counts sheets for this customer, product and code whatever their company or status.
    // Importar_Ficha_Tecnica_Cliente_Produto also demands the current company and status 4, so a
    // sheet that opens here is not necessarily one that can be imported.
    const int existe = Inteiro_do_Servidor(
        QStringLiteral("Select Count(*)  From VD_Ficha_Tec_Cliente_Produto  Where ID_Terceiro = %1    and ID_Produto = %2"
                       "    and Codigo_Material_Cliente = %3")
            .arg(vx::sqlNumber(ID_Terceiro), vx::sqlNumber(Inteiro_do_Campo("ID_Produto")), vx::sqlText(codigo)));
    // The window is opened only for a sheet that exists; otherwise the user gets a message and
    // stays on the item.
    if (existe <= 0) {
        vx::information(QStringLiteral("Ficha Técnica não localizada para este item"));
        return;
    }
    const int produto = Inteiro_do_Campo("ID_Produto");
    // The window receives the same three keys the count used, so it is directed to the sheet just
    // found.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Ficha_Tec_Cliente_Produto"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Terceiro", ID_Terceiro);
        janela.setProperty("ID_Produto", produto);
        janela.setProperty("Codigo_do_Material_do_Cliente", codigo);
    });
}

// ---- Quality and packaging ----

void TfrmVD_Pedido_Venda_Item::btnQualidadeClick()
{
    // While the item can be changed, the old description is dropped before a new quality is
    // chosen, as it may name the former one. The exit handler of this button composes it again.
    if (btnQualidade->isEnabled() && btnconfirmar->isEnabled() && !Campo("Descricao_Material_PV")->asString().trimmed().isEmpty())
        Campo("Descricao_Material_PV")->setAsString(QString());
    const int produto = Inteiro_do_Campo("ID_Produto");
    // The quality tree is opened for the product's group, so a product has to be chosen first.
    if (produto <= 0) {
        vx::information(QStringLiteral("É obrigatória a seleção de um Produto!"));
        return;
    }
    const int grupo = Retornar_Grupo_Produto(produto);
    int qualidade = 0;
    QString descricao;
    // The opening callback passes the product's group and forbids picking a mere group. The
    // closing one copies the choice into locals by reference, which are read as soon as open
    // returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmArvore_de_Qualidades"), this,
        [grupo](QWidget &janela) {
            janela.setProperty("ID_Grupo_Produto", grupo);
            janela.setProperty("Nao_Permitir_Selecao_de_Grupo", true);
        },
        [&](QWidget &janela) {
            qualidade = janela.property("ID_Qualidade_Material").toInt();
            descricao = janela.property("Descricao_Grupo_SubGrupo_ou_Qualidade").toString();
        });
    // A window closed without a choice leaves no usable ID, which reads as 0. The item's quality
    // is then removed, field and box together, instead of keeping the former one.
    if (qualidade < 1) {
        Campo("ID_Qualidade_Material_PV")->clear();
        edtQualidade->clear();
        return;
    }
    Campo("ID_Qualidade_Material_PV")->setAsInteger(qualidade);
    edtQualidade->setText(descricao);
}

void TfrmVD_Pedido_Venda_Item::btnEmbalagemClick()
{
    QString codigo, descricao;
    // Offers the current company's packagings that are marked available. A packaging already on
    // the item may therefore be missing from the list if it was withdrawn since.
    Abrir_Procura_Generica_Geral(QStringLiteral("Select ID_Embalagem as Codigo, Descricao_Embalagem as Descricao  From PG_Embalagem"
                                                "  Where ID_Empresa = %1    and Embalagem_Disponivel = 'S'  Order By Descricao_Embalagem")
                                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)),
                                 QStringLiteral("Procura de Embalagens"), codigo, descricao);
    // An empty code means that nothing was picked, and the packaging on the item stays.
    if (codigo.trimmed().isEmpty())
        return;
    Campo("ID_Embalagem")->setAsInteger(vx::strToIntDef(codigo.trimmed(), 0));
    edtEmbalagem->setText(descricao);
}

// ---- Checks of the save ----

namespace {

// Shows a refusal on its page with the focus on its control; always false.
bool recusarNoCampo(QTabWidget *paginas, QWidget *pagina, QWidget *controle, const QString &mensagem)
{
    // The message comes first and the page is changed before the focus is set, because a control
    // on a page that is not showing cannot take the focus at once.
    vx::information(mensagem);
    paginas->setCurrentWidget(pagina);
    // Controle_do_Campo may find no control; the refusal then still shows its message and page.
    if (controle)
        controle->setFocus();
    // Returning false lets a check refuse and leave in a single return statement.
    return false;
}

} // namespace

// Finds a field's control by name: the prefixes are tried in this order and the first match wins,
// so "Espessura_PV" is looked for as "dbcalcEspessura_PV", then "dbedtEspessura_PV" and so on.
// Callers have to expect nullptr.
QWidget *TfrmVD_Pedido_Venda_Item::Controle_do_Campo(const char *Nome) const
{
    const QString nome = QString::fromLatin1(Nome);
    for (const char *prefixo : {"dbcalc", "dbedt", "dbcb", "dblkp"})
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(prefixo) + nome))
            return w;
    return nullptr;
}

// The item's dimensions against the product's (thickness ± 0,04; width above −5 up to +5, a
// 510 sheet or coil above 500; length above −50 up to +50), then quantity, price and
// packaging, the coating of zinc-coated products, the inner diameters of rolls and the
// packaging's subgroup.
bool TfrmVD_Pedido_Venda_Item::Validar_Medidas_Conforme_Produto()
{
    const vx::Decimal espessura = Decimal_do_Campo("Espessura_PV");
    // Read from text so that the tolerance is exactly 0.04 and the limits themselves are accepted.
    const vx::Decimal folgaEspessura = vx::Decimal::fromString(u"0.04");
    // Both limits are included: for a product of 2.00 the item may go from 1.96 to 2.04, and 1.95
    // or 2.05 is refused. The first failing check ends the validation, so the user sees one
    // message at a time.
    if (espessura < Espessura_Prod_Atual - folgaEspessura || espessura > Espessura_Prod_Atual + folgaEspessura)
        return recusarNoCampo(pcPadrao, tbsItemPedido, Controle_do_Campo("Espessura_PV"), QStringLiteral("Espessura não permitida"));
    const int produto = Inteiro_do_Campo("ID_Produto");
    // Subgroup 0 stands for an item without a product. It is used again below for the 510 rule,
    // the rolls and the packaging.
    const int subgrupo = produto > 0 ? Retornar_SubGrupo_Produto(produto) : 0;
    const vx::Decimal largura = Decimal_do_Campo("Largura_PV");
    // The lower limit is excluded and the upper one included: for a product 1200 wide, 1195 is
    // refused while 1196 and 1205 are accepted.
    const bool larguraNaFaixa = largura > Largura_Prod_Atual - vx::Decimal(5) && largura <= Largura_Prod_Atual + vx::Decimal(5);
    // A product of exactly 510 in subgroup 1 or 2 gets a lower start than the ordinary range: 502
    // is accepted here, although the range above begins only beyond 505.
    const bool larguraDe510 = (subgrupo == 1 || subgrupo == 2) && Largura_Prod_Atual == vx::Decimal(510) && largura > vx::Decimal(500);
    if (!larguraNaFaixa && !larguraDe510)
        return recusarNoCampo(pcPadrao, tbsItemPedido, Controle_do_Campo("Largura_PV"), QStringLiteral("Largura não permitida"));
    const vx::Decimal comprimento = Decimal_do_Campo("Comprimento_PV");
    // For a product of 3000, 2950 is refused while 2951 and 3050 pass. A product whose length is 0
    // accepts an item length of 0, so material sold without a length is not stopped.
    if (!(comprimento > Comprimento_Prod_Atual - vx::Decimal(50) && comprimento <= Comprimento_Prod_Atual + vx::Decimal(50)))
        return recusarNoCampo(pcPadrao, tbsItemPedido, Controle_do_Campo("Comprimento_PV"), QStringLiteral("Comprimento não permitido"));
    // That method has already shown its message and set the focus, so only the result is passed
    // on.
    if (!Validar_Quantidade_Preco_Embalagem())
        return false;
    // Products of group 4 need a coating code. The focus goes to the coating list on the second
    // page, which recusarNoCampo brings to the front.
    if (produto > 0 && Retornar_Grupo_Produto(produto) == 4 && Campo("Cod_Tipo_Revestimento")->asString().trimmed().isEmpty())
        return recusarNoCampo(pcPadrao, tbsFormulario, dblkpCod_Tipo_Revestimento,
                              QStringLiteral("O Tipo da Revestimento deve ser Informado para Produtos Zincados!"));
    // Subgroup 4 needs both inner diameters. The focus goes to the minimum even when it is the
    // maximum that is missing, as one message serves the two.
    if (subgrupo == 4
        && (Decimal_do_Campo("Diametro_Interno_Min_PV").toInt64() <= 0 || Decimal_do_Campo("Diametro_Interno_Max_PV").toInt64() <= 0))
        return recusarNoCampo(pcPadrao, tbsFormulario, Controle_do_Campo("Diametro_Interno_Min_PV"),
                              QStringLiteral("O Diâmetro interno deve ser Informado para Rolos!"));
    // The subgroup the packaging is meant for, read from its registration; 0 when the registration
    // has none.
    const int subgrupoEmbalagem = Inteiro_do_Servidor(
        QStringLiteral("Select IsNull(ID_SubGrupo_Produto, 0)  From PG_Embalagem  Where ID_Embalagem = ")
        + vx::sqlNumber(Inteiro_do_Campo("ID_Embalagem")));
    // Tested before the comparison, so that a packaging without a subgroup gets its own message
    // and cannot match an item whose subgroup is also 0.
    if (subgrupoEmbalagem == 0)
        return recusarNoCampo(pcPadrao, tbsFormulario, btnEmbalagem, QStringLiteral("SubGrupo do Produto da Embalagem não Cadastrado"));
    // A packaging registered for subgroup 1 is refused on a product of subgroup 2, even when all
    // dimensions are right.
    if (subgrupoEmbalagem != subgrupo)
        return recusarNoCampo(pcPadrao, tbsFormulario, btnEmbalagem, QStringLiteral("A embalagem nao confere com o produto!"));
    return true;
}

// A quantity not above 0 is refused (a negative one would reach deliveries and totals as a
// negative sale), as is a unit price not above 0 and a packaging not chosen.
bool TfrmVD_Pedido_Venda_Item::Validar_Quantidade_Preco_Embalagem()
{
    // The description is composed once more before the checks, so the one saved reflects the
    // item's final values even if the last change did not go through a handler.
    Montar_Descricao_Material_PV();
    if (Decimal_do_Campo("Qtde_Total_Pedida_Item_PV") <= vx::Decimal())
        return recusarNoCampo(pcPadrao, tbsItemPedido, Controle_do_Campo("Qtde_Total_Pedida_Item_PV"),
                              QStringLiteral("A Quantidade deve ser Informada!"));
    // The control is named directly here, since the price box is a member that other methods also
    // lock and unlock.
    if (Decimal_do_Campo("Valor_Unitario_Item_PV") <= vx::Decimal())
        return recusarNoCampo(pcPadrao, tbsItemPedido, dbcalcValor_Unitario_Item_PV, QStringLiteral("O Valor Unitário deve ser Informado!"));
    // The packaging is demanded only when its page is visible, as the user could not fill it
    // otherwise. The test looks at the description box, which is filled by btnEmbalagemClick and
    // Carregar_Descricoes_Item.
    if (pcPadrao->isTabVisible(pcPadrao->indexOf(tbsFormulario)) && edtEmbalagem->text().trimmed().isEmpty())
        return recusarNoCampo(pcPadrao, tbsFormulario, btnEmbalagem, QStringLiteral("O Tipo da Embalagem deve ser Informado!"));
    return true;
}

// ---- Product search and the product's dimensions and properties ----

// The product search suggests the item's current product (or, for an item started from a
// quotation, the quotation's); a new item takes the chosen product's dimensions and properties, a changed
// one keeps its dimensions and takes the product's quality. A product without fiscal
// classification (outside group 7) is refused.
void TfrmVD_Pedido_Venda_Item::btnProdutoClick()
{
    if (!Editando())
        return;
    // Decides three things below: whether the product group is locked, whether the product's
    // dimensions are taken, and which properties the item keeps.
    const bool insercao = cdsVD_Pedido_Item.state() == vx::DataSetState::Insert;
    TfrmCE_Procura_Produto procura(this);
    procura.Procura_Com_Grid = true;
    procura.Somente_Materiais_Produtivos = true;
    // For a quotation the suggestion is built from the quotation's type, thickness, quality and
    // Material_Decapado, because the item has no product of its own yet.
    if (Incluir_VD_Cotacao && ID_Cotacao_Venda > 0) {
        const Vetor_Dinamico_Padrao cotacao = Select_Generico_Linha_SVD(
            QStringLiteral("Select IsNull(ID_Tipo_Produto, 0), IsNull(Espessura_CT, 0), IsNull(ID_Qualidade_Material_CT, 0),"
                           " IsNull(Material_Decapado, '')  From VD_Cotacao  Where ID_Cotacao_Venda = ")
            + vx::sqlNumber(ID_Cotacao_Venda));
        procura.Produto_Sugerido.ID_Tipo_Produto = int(vx::strToIntDef(cotacao.value(0).trimmed(), 0));
        procura.Produto_Sugerido.Espessura = vx::strToDecimalDef(cotacao.value(1).trimmed()).toDouble();
        procura.Produto_Sugerido.ID_Qualidade_Material = int(vx::strToIntDef(cotacao.value(2).trimmed(), 0));
        procura.Produto_Sugerido.Material_Decapado = cotacao.value(3).trimmed();
        procura.Produto_Sugerido.Descricao_Qualidade_Material = edtQualidade->text();
        // The group and the price come from the quotation, so both are locked before the search is
        // shown.
        procura.dblkpGrupo_Produto->setEnabled(false);
        dbcalcValor_Unitario_Item_PV->setEnabled(false);
    } else {
        // Without a quotation the search starts from the item's current product, looked up within
        // the current company.
        procura.Produto_Sugerido = Sugestao_do_Produto(Select_Generico_Linha_SVD(
            Sql_Sugestao_do_Produto(QStringLiteral("A.ID_Empresa = %1    and A.ID_Produto = %2")
                                        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Inteiro_do_Campo("ID_Produto"))))));
        // A stored item may change its product only within the same group; a new one may choose
        // any.
        if (!insercao)
            procura.dblkpGrupo_Produto->setEnabled(false);
    }
    vx::showModal(procura);
    // Leaving the search without a choice keeps the item's product and everything that depends on
    // it.
    if (!procura.Selecao_Efetuada || !procura.cdsCE_Produto.active() || procura.cdsCE_Produto.isEmpty())
        return;
    const vx::ClientDataSet &escolhido = procura.cdsCE_Produto;
    const int produto = int(escolhido.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
    if (produto <= 0)
        return;
    // Stored before the steps below, because the rates, the product's properties and the
    // description are all looked up from this field.
    Campo("ID_Produto")->setAsInteger(produto);
    ID_Tipo_Produto = int(escolhido.fieldByName(QStringLiteral("ID_Tipo_Produto"))->asInteger());
    if (!insercao) {
        const vx::Field *qualidade = escolhido.fieldByName(QStringLiteral("ID_Qualidade_Material"));
        // A product without a quality leaves the one already on the item, instead of clearing it.
        if (!qualidade->isNull() && qualidade->asInteger() > 0)
            Campo("ID_Qualidade_Material_PV")->setAsInteger(qualidade->asInteger());
        // The kept dimensions do not depend on the product, but the rates do, so they are asked
        // again for the new one.
        Atualizar_Aliquotas_Item();
    } else {
        // Cleared first and filled afterwards, so nothing of a former choice remains where the new
        // product has no value. The customer's code is kept, hence false.
        Limpar_Especificacoes_Item(false);
        Carregar_Especificacoes_do_Produto(false);
    }
    // Tested after the product's data has been taken in: an accepted product ends here, and a
    // refused one is undone below. Group 7 passes without a classification.
    if (procura.Codigo_Classificacao_Fiscal != 0 || Retornar_Grupo_Produto(produto) == 7) {
        Montar_Descricao_Material_PV();
        // Also renews the product dimensions that the save compares the item with.
        Carregar_Descricoes_Item();
        return;
    }
    // This time the customer's code goes too, as it belonged to the refused product.
    Limpar_Especificacoes_Item(true);
    // The other methods read 0 as "no product", so the description is not composed and the
    // searches ask for a product again.
    Campo("ID_Produto")->setAsInteger(0);
    Campo("ID_Qualidade_Material_PV")->setAsInteger(0);
    edtProduto->clear();
    edtQualidade->clear();
    vx::information(QStringLiteral("Produto selecionado não possui Classificação Fiscal!"));
}

void TfrmVD_Pedido_Venda_Item::Carregar_Especificacoes_do_Produto(bool Forcar)
{
    // An item that already has a description keeps its dimensions and gets new rates only. Forcar,
    // or the focus on the product button, which means the user is choosing a product now, loads
    // the product's values over them.
    if (!Campo("Descricao_Material_PV")->asString().isEmpty() && !Forcar && focusWidget() != btnProduto) {
        Atualizar_Aliquotas_Item();
        return;
    }
    // The left join keeps the product's row when it has no quality; the quality's columns are then
    // empty.
    const Vetor_Dinamico_Padrao produto = Select_Generico_Linha_SVD(
        QStringLiteral("Select P.Descricao_Produto, P.Espessura, P.Largura, P.Comprimento, P.Base, P.Aba, P.Abinha, P.Diametro,"
                       " P.ID_Qualidade_Material, Q.Descricao_Qualidade_Material, P.Codigo_Unidade"
                       "  From CE_Produto P Left Join CQ_Qualidade_Material Q On Q.ID_Qualidade_Material = P.ID_Qualidade_Material"
                       "  Where P.ID_Empresa = %1    and P.ID_Produto = %2")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Inteiro_do_Campo("ID_Produto"))));
    edtProduto->setText(produto.value(0));
    // The order has to match the query's columns 1 to 8.
    const char *destinos[] = {"Espessura_PV", "Largura_PV", "Comprimento_PV", "Base_PV", "Aba_PV", "Abinha_PV", "Diametro_PV",
                              "ID_Qualidade_Material_PV"};
    // Column 0 is the product's description, so field i takes column i + 1: the thickness comes
    // from column 1 and the quality, at i = 7, from column 8. An empty column clears the field
    // instead of storing a zero.
    for (int i = 0; i < 8; ++i) {
        const QString valor = produto.value(i + 1).trimmed();
        if (valor.isEmpty())
            Campo(destinos[i])->clear();
        else
            Campo(destinos[i])->setAsString(valor);
    }
    // The box is set from the same row as the quality field, so the description composed next
    // reads the right text.
    edtQualidade->setText(produto.value(9).trimmed());
    Campo("Codigo_Unidade_PV")->setAsString(produto.value(10).trimmed());
    // Asked last, with the product's values already in place. The rate fields are in
    // kCamposDaDescricao, so storing them can also set off a new composition of the description.
    Atualizar_Aliquotas_Item();
}

// Clears what the customer ordered of the item being edited (the other chemical elements,
// quantities, prices and the certificate stay); the packaging stays for an order made from a
// quotation.
void TfrmVD_Pedido_Venda_Item::Limpar_Especificacoes_Item(bool Limpar_Codigo_Cliente)
{
    // With either button disabled the item is not open for this kind of change, and nothing is
    // cleared. Callers get no sign of it and go on.
    if (!btnQualidade->isEnabled() || !btnconfirmar->isEnabled())
        return;
    // The code is dropped only on request, since it is also the key by which the customer's sheet
    // is imported right after a clearing.
    if (Limpar_Codigo_Cliente)
        Campo("Codigo_Material_no_Cliente")->clear();
    // ID_Produto, the description and the rates are not in this list; callers that need them reset
    // do it themselves, as btnProdutoClick does for a refused product.
    for (const char *nome :
         {"Espessura_PV", "Largura_PV", "Comprimento_PV", "Base_PV", "Aba_PV", "Abinha_PV", "Diametro_PV", "ID_Qualidade_Material_PV",
          "Espessura_Maximo_PV", "Espessura_Minimo_PV", "Largura_Maximo_PV", "Largura_Minimo_PV", "Comprimento_Maximo_PV",
          "Comprimento_Minimo_PV", "Base_Maximo_PV", "Base_Minimo_PV", "Aba_Maximo_PV", "Aba_Minimo_PV", "Abinha_Maximo_PV",
          "Abinha_Minimo_PV", "Diametro_Maximo_PV", "Diametro_Minimo_PV", "Ondulacao_PV", "Empeno_Lateral_PV", "Rebarba_PV",
          "Superficie_Item_PV", "Dureza_Item_PV", "Lim_Escoamento_PV", "Lim_Resistencia_PV", "Perc_Alongamento_PV",
          "Embutimento_Item_PV", "Perc_Carbono_PV", "Perc_Manganes_PV", "Perc_Silicio_PV", "Perc_Fosforo_PV", "Perc_Enxofre_PV",
          "Perc_Aluminio_PV", "Perc_Niobio_PV", "Cod_Tipo_Revestimento", "Revest_Espessura_Camada_PV", "ID_Tipo_Acabamento",
          "ID_Grau_Estampagem", "Diametro_Interno_Min_PV", "Diametro_Interno_Max_PV", "Diametro_Externo_Min_PV",
          "Diametro_Externo_Max_PV", "Peso_Maximo_Rolo_PV", "Peso_Minimo_Rolo_PV", "Peso_Maximo_Palete_PV", "Aplicacao_Final_PV",
          "Processamento_Cliente_PV", "Alternativas_PV", "Codigo_Unidade_PV", "Descr_Compl_Item_PV", "Observacao_Certificado",
          "Observacao_PV"})
        Campo(nome)->clear();
    if (!Criacao_de_PV_por_Cotacao)
        Campo("ID_Embalagem")->clear();
}

// ---- The "Mais Comp. Quím." panel ----

void TfrmVD_Pedido_Venda_Item::Exibir_Mais_Elementos(bool Exibir)
{
    // The panel and the controls listed below take turns: while it is shown they are disabled, and
    // hiding it enables them again. A name without a control is skipped.
    pnlMais_Elementos->setVisible(Exibir);
    for (const char *nome : {"gbTolerancias", "gbEmbalagem", "gbEspecificacoes", "dbedtAplicacao_Final_PV", "dbedtProcessamento_Cliente_PV",
                             "dbedtAlternativas_PV", "dbedtObservacao_PV"})
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(nome)))
            w->setEnabled(!Exibir);
}

// ---- The customer's material code and its technical sheet ----

namespace {

// How an element's text reaches its field: Numero is read as a decimal, Inteiro as a whole number,
// and Texto is stored as it comes, without trimming.
enum class Copia { Numero, Inteiro, Texto };

// An element of the sheet, the item field it goes to, how, and whether an empty element
// leaves the field as it is.
struct CampoFicha {
    const char *elemento;
    const char *campo;
    Copia copia;
    // True keeps the field's present value when the element is empty. False lets the empty element
    // through, so a text field ends up empty like the sheet.
    bool somenteNaoVazio;
};

// Each element name is the lower-case form of a column in the query of
// Importar_Ficha_Tecnica_Cliente_Produto. A new row needs its column there too, because an element
// that is not returned reads as empty. The sheet's price is not in the table, as it depends on the
// kind of customer.
const CampoFicha kCamposFicha[] = {
    {"espessura_ft", "Espessura_PV", Copia::Numero, true},
    {"largura_ft", "Largura_PV", Copia::Numero, true},
    {"comprimento_ft", "Comprimento_PV", Copia::Numero, true},
    {"base_ft", "Base_PV", Copia::Numero, true},
    {"aba_ft", "Aba_PV", Copia::Numero, true},
    {"abinha_ft", "Abinha_PV", Copia::Numero, true},
    {"diametro_ft", "Diametro_PV", Copia::Numero, true},
    {"id_qualidade_material_ft", "ID_Qualidade_Material_PV", Copia::Numero, true},
    {"espessura_maximo_ft", "Espessura_Maximo_PV", Copia::Numero, true},
    {"espessura_minimo_ft", "Espessura_Minimo_PV", Copia::Numero, true},
    {"largura_maximo_ft", "Largura_Maximo_PV", Copia::Numero, true},
    {"largura_minimo_ft", "Largura_Minimo_PV", Copia::Numero, true},
    {"comprimento_maximo_ft", "Comprimento_Maximo_PV", Copia::Numero, true},
    {"comprimento_minimo_ft", "Comprimento_Minimo_PV", Copia::Numero, true},
    {"base_maximo_ft", "Base_Maximo_PV", Copia::Numero, true},
    {"base_minimo_ft", "Base_Minimo_PV", Copia::Numero, true},
    {"aba_maximo_ft", "Aba_Maximo_PV", Copia::Numero, true},
    {"aba_minimo_ft", "Aba_Minimo_PV", Copia::Numero, true},
    {"abinha_maximo_ft", "Abinha_Maximo_PV", Copia::Numero, true},
    {"abinha_minimo_ft", "Abinha_Minimo_PV", Copia::Numero, true},
    {"diametro_maximo_ft", "Diametro_Maximo_PV", Copia::Numero, true},
    {"diametro_minimo_ft", "Diametro_Minimo_PV", Copia::Numero, true},
    {"ondulacao_ft", "Ondulacao_PV", Copia::Inteiro, true},
    {"empeno_lateral_ft", "Empeno_Lateral_PV", Copia::Numero, true},
    {"rebarba_ft", "Rebarba_PV", Copia::Numero, true},
    {"superficie_ft", "Superficie_Item_PV", Copia::Texto, true},
    {"dureza_ft", "Dureza_Item_PV", Copia::Texto, true},
    {"lim_escoamento_ft", "Lim_Escoamento_PV", Copia::Texto, true},
    {"lim_resistencia_ft", "Lim_Resistencia_PV", Copia::Texto, false},
    {"perc_alongamento", "Perc_Alongamento_PV", Copia::Texto, false},
    {"embutimento_ft", "Embutimento_Item_PV", Copia::Texto, false},
    {"perc_carbono_ft", "Perc_Carbono_PV", Copia::Texto, false},
    {"perc_manganes_ft", "Perc_Manganes_PV", Copia::Texto, false},
    {"perc_silicio_ft", "Perc_Silicio_PV", Copia::Texto, false},
    {"perc_fosforo_ft", "Perc_Fosforo_PV", Copia::Texto, false},
    {"perc_enxofre_ft", "Perc_Enxofre_PV", Copia::Texto, false},
    {"perc_aluminio_ft", "Perc_Aluminio_PV", Copia::Texto, false},
    {"perc_niobio_ft", "Perc_Niobio_PV", Copia::Texto, false},
    {"cod_tipo_revestimento", "Cod_Tipo_Revestimento", Copia::Texto, true},
    {"revest_espessura_camada_ft", "Revest_Espessura_Camada_PV", Copia::Texto, false},
    {"id_tipo_acabamento", "ID_Tipo_Acabamento", Copia::Inteiro, true},
    {"id_grau_estampagem", "ID_Grau_Estampagem", Copia::Inteiro, true},
    {"id_embalagem", "ID_Embalagem", Copia::Inteiro, true},
    {"diametro_interno_min_ft", "Diametro_Interno_Min_PV", Copia::Numero, true},
    {"diametro_interno_max_ft", "Diametro_Interno_Max_PV", Copia::Numero, true},
    {"diametro_externo_min_ft", "Diametro_Externo_Min_PV", Copia::Numero, true},
    {"diametro_externo_max_ft", "Diametro_Externo_Max_PV", Copia::Numero, true},
    {"peso_maximo_rolo_ft", "Peso_Maximo_Rolo_PV", Copia::Numero, true},
    {"peso_minimo_rolo_ft", "Peso_Minimo_Rolo_PV", Copia::Numero, true},
    {"peso_maximo_palete_ft", "Peso_Maximo_Palete_PV", Copia::Numero, true},
    {"aplicacao_final_ft", "Aplicacao_Final_PV", Copia::Texto, false},
    {"processamento_cliente_ft", "Processamento_Cliente_PV", Copia::Texto, false},
    {"alternativas_ft", "Alternativas_PV", Copia::Texto, false},
    {"codigo_unidade", "Codigo_Unidade_PV", Copia::Texto, false},
    {"observacao_ft", "Observacao_PV", Copia::Texto, false},
    {"descricao_compl_ft", "Descr_Compl_Item_PV", Copia::Texto, false},
    {"observacao_certificado_ft", "Observacao_Certificado", Copia::Texto, false},
};

} // namespace

// Copies the customer's approved sheet of the item's product and code into the item; nothing
// when there is none.
void TfrmVD_Pedido_Venda_Item::Importar_Ficha_Tecnica_Cliente_Produto()
{
    // The sheet is found by customer, company, product and the trimmed customer code, and must
    // have status 4. The unit comes from the product, through a left join that keeps the sheet's
    // row if the product is not found.
    const QString resposta = Select_Generico_XML_Geral(
        QStringLiteral("Select F.Espessura_FT, F.Largura_FT, F.Comprimento_FT, F.Base_FT, F.Aba_FT, F.Abinha_FT, F.Diametro_FT,"
                       " F.ID_Qualidade_Material_FT, F.Espessura_Maximo_FT, F.Espessura_Minimo_FT, F.Largura_Maximo_FT, F.Largura_Minimo_FT,"
                       " F.Comprimento_Maximo_FT, F.Comprimento_Minimo_FT, F.Base_Maximo_FT, F.Base_Minimo_FT, F.Aba_Maximo_FT, F.Aba_Minimo_FT,"
                       " F.Abinha_Maximo_FT, F.Abinha_Minimo_FT, F.Diametro_Maximo_FT, F.Diametro_Minimo_FT, F.Ondulacao_FT, F.Empeno_Lateral_FT,"
                       " F.Rebarba_FT, F.Superficie_FT, F.Dureza_FT, F.Lim_Escoamento_FT, F.Lim_Resistencia_FT, F.Perc_Alongamento,"
                       " F.Embutimento_FT, F.Perc_Carbono_FT, F.Perc_Manganes_FT, F.Cod_Tipo_Revestimento, F.Revest_Espessura_Camada_FT,"
                       " F.ID_Tipo_Acabamento, F.ID_Grau_Estampagem, F.ID_Embalagem, F.Diametro_Interno_Min_FT, F.Diametro_Interno_Max_FT,"
                       " F.Diametro_Externo_Min_FT, F.Diametro_Externo_Max_FT, F.Peso_Maximo_Rolo_FT, F.Peso_Minimo_Rolo_FT,"
                       " F.Peso_Maximo_Palete_FT, F.Aplicacao_Final_FT, F.Processamento_Cliente_FT, F.Alternativas_FT, F.Observacao_FT,"
                       " P.Codigo_Unidade, F.Perc_Silicio_FT, F.Perc_Fosforo_FT, F.Perc_Enxofre_FT, F.Perc_Aluminio_FT, F.Perc_Niobio_FT,"
                       " F.Valor_Unitario_FT, F.Descricao_Compl_FT, F.Observacao_Certificado_FT"
                       "  From VD_Ficha_Tec_Cliente_Produto F Left Join CE_Produto P On P.ID_Produto = F.ID_Produto"
                       "  Where F.ID_Terceiro = %1    and F.ID_Empresa = %2    and F.ID_Produto = %3    and F.Codigo_Material_Cliente = %4"
                       "    and F.ID_Status_FT_ClienteProduto = 4")
            .arg(vx::sqlNumber(ID_Terceiro), vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Inteiro_do_Campo("ID_Produto")),
                 vx::sqlText(Campo("Codigo_Material_no_Cliente")->asString().trimmed())));
    QDomDocument xml;
    // Without a readable reply nothing has been written yet, so the item stays as the caller left
    // it.
    if (resposta.trimmed().isEmpty() || !xml.setContent(resposta))
        return;
    // Only the first item element is used; a reply without one means that no sheet met the
    // conditions.
    const QDomElement item = xml.documentElement().firstChildElement(QStringLiteral("item"));
    if (item.isNull())
        return;
    // A missing element gives an empty text, the same as an element that is present but empty.
    const auto elemento = [&item](const char *nome) { return item.firstChildElement(QString::fromLatin1(nome)).text(); };
    for (const CampoFicha &c : kCamposFicha) {
        const QString valor = elemento(c.elemento);
        // With an empty "largura_ft" the item's width stays; an empty "lim_resistencia_ft" goes on
        // and empties its field.
        if (c.somenteNaoVazio && valor.trimmed().isEmpty())
            continue;
        vx::Field *f = Campo(c.campo);
        // Text is tested first because it accepts an empty value, while the numeric readings below
        // need one: " 3 " in "ondulacao_ft" is trimmed and stored as 3.
        if (c.copia == Copia::Texto)
            f->setAsString(valor);
        else if (valor.trimmed().isEmpty())
            f->clear();
        else if (c.copia == Copia::Inteiro)
            f->setAsInteger(vx::strToInt(valor.trimmed()));
        else
            f->setAsDecimal(vx::strToDecimal(valor.trimmed()));
    }
    // The description still speaks of the values before the import; it is emptied here and
    // composed again below.
    Campo("Descricao_Material_PV")->setAsString(QString());
    const QString preco = elemento("valor_unitario_ft").trimmed();
    // The sheet's price counts for programming customers only, and only when the sheet has one.
    // Another customer keeps the price typed on the item.
    if (!preco.isEmpty() && Verificar_Cliente_de_Programacao(ID_Terceiro))
        Campo("Valor_Unitario_Item_PV")->setAsDecimal(vx::strToDecimal(preco));
    // Comes before the composition: it puts the text of the newly copied quality in its box, and
    // Montar_Descricao_Material_PV takes the quality's text from there.
    Carregar_Descricoes_Item();
    Montar_Descricao_Material_PV();
    // The rates are not part of the sheet, so they are asked from the server for the item's
    // product.
    Atualizar_Aliquotas_Item();
    vx::information(QStringLiteral("Ficha Importada com Sucesso!"));
}

// The customer's code search: a pick takes the product and code, then the sheet when the
// customer has one, the product's dimensions and properties otherwise.
void TfrmVD_Pedido_Venda_Item::btnCodigo_Material_ClienteClick()
{
    if (!Editando())
        return;
    int produto = 0;
    QString codigo;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Cod_Material_Cliente"), this,
        [this](QWidget &janela) {
            janela.setProperty("ID_Terceiro", ID_Terceiro);
            // The condition limits the search to this customer's sheets. It starts with "and", so
            // it is made to follow conditions that are already there.
            janela.setProperty("Condicao_Especifica", QStringLiteral("  and FT.ID_Terceiro = ") + QString::number(ID_Terceiro));
        },
        [&](QWidget &janela) {
            produto = janela.property("ID_Produto").toInt();
            codigo = janela.property("Codigo_Material_Cliente").toString();
        });
    // Without a pick the product is 0 or the code empty, and the item keeps both.
    if (produto != 0 && !codigo.trimmed().isEmpty()) {
        // Product and code are stored before the steps below, since the import and the loading of
        // the product's properties read them from these fields.
        Campo("ID_Produto")->setAsInteger(produto);
        Campo("Codigo_Material_no_Cliente")->setAsString(codigo);
        // Asked with the values just picked; the answer chooses between the customer's sheet and
        // the product's own properties.
        Possui_FT_Produto = Verificar_Existencia_Ficha_Tecnica_Produto(produto, codigo);
        if (Possui_FT_Produto) {
            // A programming customer's price has to come from the sheet, so the old one is removed
            // first. If the sheet has no price the field stays empty, and the price check of the
            // save stops the item.
            if (Verificar_Cliente_de_Programacao(ID_Terceiro))
                Campo("Valor_Unitario_Item_PV")->clear();
            // The import skips many empty elements, so without this clearing the former product's
            // tolerances or diameters would remain where the new sheet has none.
            Limpar_Especificacoes_Item(false);
            Importar_Ficha_Tecnica_Cliente_Produto();
        } else {
            Carregar_Especificacoes_do_Produto(false);
        }
    }
    // Runs after a cancelled search too, so the price box agrees with the code the item has now.
    Bloquear_Preco_Cliente_Programacao();
    cdsVD_Pedido_ItemAfterScroll();
}

// Leaving the code or the purchase-order item edit while saving is possible: a programming
// customer's item takes its sheet (and its price from it); any other keeps its price editable.
void TfrmVD_Pedido_Venda_Item::Aplicar_Codigo_Material_Cliente()
{
    // Leaving the control outside an edit must not import a sheet or unlock the price, so a
    // disabled confirm button ends the method here.
    if (!btnconfirmar->isEnabled())
        return;
    // The code is tested first, so the kind of customer is looked up only when there is a code
    // that could have a sheet.
    if (!Campo("Codigo_Material_no_Cliente")->asString().trimmed().isEmpty() && Verificar_Cliente_de_Programacao(ID_Terceiro)) {
        dbcalcValor_Unitario_Item_PV->setEnabled(false);
        // Same order as in btnCodigo_Material_ClienteClick: the price and the specifications are
        // emptied before the import, so what the item holds afterwards is not left over from
        // another code. The customer's code itself is kept, because the import searches by it.
        Campo("Valor_Unitario_Item_PV")->clear();
        Limpar_Especificacoes_Item(false);
        Importar_Ficha_Tecnica_Cliente_Produto();
        return;
    }
    dbcalcValor_Unitario_Item_PV->setEnabled(true);
}
