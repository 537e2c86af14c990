/*
 * Compares a manual inventory with the current stock and prints the result. The button handler
 * checks the choices, sends an XML command and keeps the answer in Output_XML; Montar_Lista turns
 * that answer into sorted rows of a dataset filled by the program, and Imprimir_Relatorio hands
 * them to the report. These steps depend on each other in that order. The combos narrow the
 * comparison from group to sub-group to product type, unless a location is chosen, which replaces
 * all three. The index of rgOrdenacao decides both the sort key and the order named on the report.
 */
#include "client/stock/UfrmCE_Inventario_Manual_Comparar_Inventario_Estoque.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Saldos_em_Estoque.h"
#include "client/stock/UfrmCE_Inventario_Manual_Item.h"
#include "client/stock/UrptCE_Inventario_Manual_Comparar_Inventario_Estoque.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

#include <algorithm>
#include <vector>

namespace Comparar_Inventario_Manual {

// The values are the positions of the radio buttons set in the constructor and of the captions in
// Imprimir_Relatorio. A new or moved order has to be changed in all three places.
enum Ordenacao { Descricao_Lote = 0, Localizacao = 1, Numero_Lote = 2 };

const QString kFormatoQuantidade = QStringLiteral("#,###,##0.000");

// An empty combo gives 0, the same value the change handlers use to reset one, so callers can
// treat anything not above 0 as no choice.
int chave(const vx::DBLookupComboBox *combo)
{
    const vx::Value v = combo->keyValue();
    return v.isNull() ? 0 : int(v.toInt());
}

// A child that is absent gives a null element, whose text is empty in Qt, so a lot lacking some
// element is still listed with a blank in that column.
QString filho(const QDomElement &no, const char *nome)
{
    return no.firstChildElement(QString::fromLatin1(nome)).text();
}

} // namespace Comparar_Inventario_Manual

namespace CIM = Comparar_Inventario_Manual;

TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque::TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_Manual_Comparar_Inventario_Estoque"));
    setWindowTitle(QStringLiteral("Comparar Inventário Manual com Estoque"));
    const QString modulo = QStringLiteral("SCE");
    Abrir_Tabela(cdsCE_Inventario_Manual, modulo, QStringLiteral("dspCE_Inventario_Manual"), Sql_Inventarios_Manuais_Abertos());
    Abrir_Tabela(cdsCE_Grupo_Produto, modulo, QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select * From CE_Grupo_Produto Where ID_Grupo_Produto not in (6, 7) Order By ID_Grupo_Produto"));
    Abrir_Tabela(cdsCE_SubGrupo_Produto, modulo, QStringLiteral("dspCE_SubGrupo_Produto"),
                 QStringLiteral("Select * From CE_SubGrupo_Produto Order By ID_SubGrupo_Produto"));
    Abrir_Tabela(cdsCE_Localizacao, modulo, QStringLiteral("dspCE_Localizacao"),
                 QStringLiteral("Select * From CE_Localizacao Where ID_Empresa = %1 Order By Descricao_Localizacao")
                     .arg(frmMain->Empresa_Atual));
    // Only bound here, not opened: its query needs a group and a sub-group, so
    // dblkpCE_SubGrupo_ProdutoChange opens it on the first complete choice.
    cdsTipo_Produto.bind(frmMain->Conexao(), modulo, QStringLiteral("dspTipo_Produto"));

    // The rows come from Montar_Lista and not from a query, so the fields are declared by hand.
    // The two quantities are texts because they are stored already formatted for the report; they
    // cannot be summed or sorted as numbers here.
    vx::declareFields(cdsLista_de_Inventario, {{"Lote", "Lote", vx::FieldType::String, 20},
                                               {"Descricao_Lote", "Descrição", vx::FieldType::String, 60},
                                               {"Descricao_Ordenacao", "Ordenação", vx::FieldType::String, 200},
                                               {"Nome_Almoxarifado", "Almoxarifado", vx::FieldType::String, 60},
                                               {"Proprietario_do_Lote", "Proprietário", vx::FieldType::String, 60},
                                               {"Fornecedor_Lote", "Fornecedor", vx::FieldType::String, 60},
                                               {"Quantidade_Estoque", "Qtde. Estoque", vx::FieldType::String, 20},
                                               {"Quantidade_Inventario", "Qtde. Inventário", vx::FieldType::String, 20},
                                               {"Descricao_Localizacao", "Localização", vx::FieldType::String, 60}});

    vx::FormBuilder form(this);
    // Makes one labelled lookup: the fourth argument is the key field that CIM::chave later reads,
    // the fifth the text the user sees. Captions hold accented letters and are read as UTF-8,
    // while the names are plain ASCII.
    const auto combo = [&form](const char *legenda, const char *nome, vx::ClientDataSet &lista, const char *campo,
                               const char *descricao) {
        auto *c = form.field(QString::fromUtf8(legenda), QString::fromLatin1(nome), new vx::DBLookupComboBox);
        c->setListSource(&lista);
        c->setLookupField(QString::fromLatin1(campo));
        c->setLookupDisplay(QString::fromLatin1(descricao));
        return c;
    };
    RxDBLkpID_Inventario_Manual = combo("Inventário", "RxDBLkpID_Inventario_Manual", cdsCE_Inventario_Manual, "ID_Inventario_Manual",
                                        "Descricao_do_Inventario");
    dblkpCE_Grupo_Produto = combo("Grupo", "dblkpCE_Grupo_Produto", cdsCE_Grupo_Produto, "ID_Grupo_Produto", "Descricao_Grupo_Produto");
    dblkpCE_SubGrupo_Produto = combo("Sub-Grupo", "dblkpCE_SubGrupo_Produto", cdsCE_SubGrupo_Produto, "ID_SubGrupo_Produto",
                                     "Descricao_SubGrupo_Produto");
    dblkpTipo_Produto = combo("Tipo do Produto", "dblkpTipo_Produto", cdsTipo_Produto, "ID_Tipo_Produto", "Descricao_Tipo_Produto");
    // Stays disabled until group and sub-group are both chosen, because the list of types is empty
    // before that.
    dblkpTipo_Produto->setEnabled(false);
    dbLkpLocalizacao = combo("Localização", "dbLkpLocalizacao", cdsCE_Localizacao, "ID_Localizacao", "Descricao_Localizacao");
    rgOrdenacao = form.add(QStringLiteral("rgOrdenacao"), new vx::DBRadioGroup, QStringLiteral("Ordenação Relatório"));
    rgOrdenacao->setTitle(QStringLiteral("Ordenação Relatório"));
    rgOrdenacao->setItems({QStringLiteral("Descrição Lote"), QStringLiteral("Localização"), QStringLiteral("Número do Lote")});
    rgOrdenacao->setItemIndex(CIM::Descricao_Lote);
    btnComparar_Inventario = form.button(QStringLiteral("btnComparar_Inventario"), QStringLiteral("&Comparar Inventário com Estoque"),
                                         [this] { btnComparar_InventarioClick(); });
    form.stretch();

    dblkpCE_Grupo_Produto->onChange = [this] { dblkpCE_Grupo_ProdutoChange(); };
    dblkpCE_SubGrupo_Produto->onChange = [this] { dblkpCE_SubGrupo_ProdutoChange(); };
}

void TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque::dblkpCE_Grupo_ProdutoChange()
{
    // Sub-group and type were chosen under the former group, so both go back to 0, which the
    // command treats as not chosen.
    dblkpCE_SubGrupo_Produto->setKeyValue(vx::Value(0));
    dblkpTipo_Produto->setKeyValue(vx::Value(0));
}

void TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque::dblkpCE_SubGrupo_ProdutoChange()
{
    if (dblkpCE_Grupo_Produto->isEmptyValue() || dblkpCE_SubGrupo_Produto->isEmptyValue()) {
        dblkpTipo_Produto->setEnabled(false);
        return;
    }
    dblkpTipo_Produto->setEnabled(true);
    // The type chosen before belongs to another group and sub-group, so it is reset before the new
    // list of types is loaded.
    dblkpTipo_Produto->setKeyValue(vx::Value(0));
    const QString sentenca = QStringLiteral("Select * From CE_Tipo_Produto Where ID_Empresa = %1 and ID_Grupo_Produto = %2 "
                                            "and ID_SubGrupo_Produto = %3 Order By Descricao_Tipo_Produto")
                                 .arg(frmMain->Empresa_Atual)
                                 .arg(CIM::chave(dblkpCE_Grupo_Produto))
                                 .arg(CIM::chave(dblkpCE_SubGrupo_Produto));
    // The first complete choice opens the table with its module and provider; later ones only
    // replace the query of the table already open.
    if (cdsTipo_Produto.active())
        Reabrir_Tabela(cdsTipo_Produto, sentenca);
    else
        Abrir_Tabela(cdsTipo_Produto, QStringLiteral("SCE"), QStringLiteral("dspTipo_Produto"), sentenca);
}

void TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque::btnComparar_InventarioClick()
{
    if (CIM::chave(RxDBLkpID_Inventario_Manual) <= 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o Inventário"));
        return;
    }
    const int localizacao = CIM::chave(dbLkpLocalizacao);
    // A location is enough by itself; without one at least the group is required, so the
    // comparison is never requested for the whole stock. Sub-group and type stay optional.
    if (localizacao <= 0 && CIM::chave(dblkpCE_Grupo_Produto) <= 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o grupo do produto !"));
        return;
    }
    if (rgOrdenacao->itemIndex() < 0) {
        vx::information(QStringLiteral("Obrigatório informar a ordenação do relatório"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Iniciar a comparação do inventário com o estoque atual?")))
        return;

    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("comparar_estoque_atual_com_inventario_manual"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_inventario"), QString::number(CIM::chave(RxDBLkpID_Inventario_Manual)));
    // The location takes precedence: with location 5 and group 2 both chosen, only id_localizacao
    // 5 is sent. Without a location, group 2 with no sub-group sends the group alone, since an
    // unset key is left out and not sent as 0.
    if (localizacao > 0) {
        Adicionar_Elemento_XML(comando, QStringLiteral("id_localizacao"), QString::number(localizacao));
    } else {
        Adicionar_Elemento_XML(comando, QStringLiteral("id_grupo_produto"), QString::number(CIM::chave(dblkpCE_Grupo_Produto)));
        if (CIM::chave(dblkpCE_SubGrupo_Produto) > 0)
            Adicionar_Elemento_XML(comando, QStringLiteral("id_subgrupo_produto"), QString::number(CIM::chave(dblkpCE_SubGrupo_Produto)));
        if (CIM::chave(dblkpTipo_Produto) > 0)
            Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_produto"), QString::number(CIM::chave(dblkpTipo_Produto)));
    }
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));

    // The wait message has to go away on both paths. If sending fails, it is hidden and the error
    // is passed on, and since the assignment did not take place, Output_XML still holds the
    // previous answer.
    Mostrar_Mensagem_Aguarde();
    try {
        Output_XML = Enviar_Comando_SCE(Texto_Comando_XML(comando));
    } catch (...) {
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();
    // Parsed here to look for a refusal before anything is listed; Montar_Lista parses Output_XML
    // again and so relies on that text alone.
    Carregar_XML(XML_Retorno_Saldos_Estoque_Inventario, Output_XML);
    // A refusal of the server is shown, not listed as an empty comparison.
    const QString recusa = Mensagem_Rejeicao(XML_Retorno_Saldos_Estoque_Inventario);
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    Montar_Lista();
    Imprimir_Relatorio();
}

void TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque::Montar_Lista()
{
    // The rows are gathered outside the dataset so that they can be sorted first; the dataset then
    // simply keeps the order in which they are appended.
    struct Linha {
        QString Lote, Descricao_Lote, Descricao_Ordenacao, Nome_Almoxarifado, Proprietario_do_Lote, Fornecedor_Lote,
            Quantidade_Estoque, Quantidade_Inventario, Descricao_Localizacao;
    };
    std::vector<Linha> linhas;
    // A blank answer is not parsed and gives no rows, yet the list below is still created, so the
    // report has an open, empty dataset.
    if (!Output_XML.trimmed().isEmpty()) {
        Carregar_XML(XML_Retorno_Saldos_Estoque_Inventario, Output_XML);
        const int ordem = rgOrdenacao->itemIndex();
        for (QDomElement no = XML_Retorno_Saldos_Estoque_Inventario.documentElement().firstChildElement(QStringLiteral("lote"));
             !no.isNull(); no = no.nextSiblingElement(QStringLiteral("lote"))) {
            Linha l;
            // Series followed by the number filled with zeros to six digits: series "A" and lot
            // "123" give "A000123".
            l.Lote = CIM::filho(no, "serie_lote") + Preencher_Zeros_Esquerda(CIM::filho(no, "id_lote"), 6);
            l.Descricao_Lote = CIM::filho(no, "descricao_lote");
            l.Quantidade_Estoque = vx::formatFloat(CIM::kFormatoQuantidade, Ler_Quantidade_Saldo(CIM::filho(no, "quantidade_estoque")));
            l.Quantidade_Inventario = vx::formatFloat(CIM::kFormatoQuantidade, Ler_Quantidade_Saldo(CIM::filho(no, "quantidade_inventario")));
            l.Nome_Almoxarifado = CIM::filho(no, "nome_almoxarifado");
            l.Proprietario_do_Lote = CIM::filho(no, "proprietario_do_lote");
            l.Fornecedor_Lote = CIM::filho(no, "fornecedor_lote");
            l.Descricao_Localizacao = CIM::filho(no, "descricao_localizacao");
            // Any index other than location or lot number falls back to the description. Names are
            // trimmed so that leading blanks do not bring a row to the top. The lot number sorts
            // properly as text because of its zeros: "A000009" comes before "A000010", while "A9"
            // would come after "A10".
            l.Descricao_Ordenacao = ordem == CIM::Localizacao ? l.Descricao_Localizacao.trimmed()
                                    : ordem == CIM::Numero_Lote ? l.Lote
                                                           : l.Descricao_Lote.trimmed();
            linhas.push_back(std::move(l));
        }
    }
    // Case is ignored, and rows with equal keys, such as several lots in one location, keep the
    // order in which the server sent them.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha &a, const Linha &b) {
        return QString::compare(a.Descricao_Ordenacao, b.Descricao_Ordenacao, Qt::CaseInsensitive) < 0;
    });

    vx::ClientDataSet &lista = cdsLista_de_Inventario;
    // Closing and creating the dataset again drops the rows of the previous comparison; without it
    // a second click would append to them.
    lista.close();
    lista.createDataSet();
    for (const Linha &l : linhas) {
        lista.append();
        const auto campo = [&lista](const char *nome, const QString &texto) { lista.fieldByName(QString::fromLatin1(nome))->setAsString(texto); };
        campo("Lote", l.Lote);
        campo("Descricao_Lote", l.Descricao_Lote);
        campo("Descricao_Ordenacao", l.Descricao_Ordenacao);
        campo("Nome_Almoxarifado", l.Nome_Almoxarifado);
        campo("Proprietario_do_Lote", l.Proprietario_do_Lote);
        campo("Fornecedor_Lote", l.Fornecedor_Lote);
        campo("Quantidade_Estoque", l.Quantidade_Estoque);
        campo("Quantidade_Inventario", l.Quantidade_Inventario);
        campo("Descricao_Localizacao", l.Descricao_Localizacao);
        lista.post();
    }
    // Appending leaves the cursor on the last row, so it goes back to the first before the list is
    // handed on.
    lista.first();
}

void TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque::Imprimir_Relatorio()
{
    // Indexed by the radio group's position, so the order must follow the Ordenacao enum.
    static const QString kOrdenacoes[] = {QStringLiteral("Descricao do Lote"), QStringLiteral("Localização"),
                                          QStringLiteral("Número do Lote")};
    TrptCE_Inventario_Manual_Comparar_Inventario_Estoque relatorio(this);
    relatorio.Grupo_Material = dblkpCE_Grupo_Produto->displayValue();
    relatorio.Tipo_Produto = dblkpTipo_Produto->displayValue();
    // The button handler already refuses a missing choice; the clamp keeps the index inside the
    // array by itself, turning -1 into 0, the same fallback to the description that Montar_Lista
    // uses.
    relatorio.sOrdenacao = kOrdenacoes[std::clamp(rgOrdenacao->itemIndex(), 0, 2)];
    // The clone gives the report its own position in the rows just built. It has to be made after
    // Montar_Lista has filled the list and before Visualizar.
    relatorio.cdsLista_de_Inventario.cloneCursor(cdsLista_de_Inventario);
    relatorio.Visualizar();
}

void registerWindows_UfrmCE_Inventario_Manual_Comparar_Inventario_Estoque()
{
    vx::registerWindow<TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque>(
        QStringLiteral("TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque"));
}
