/*
 * Dialog that enters a quantity of a product from one subgroup, optionally with a unit price, and
 * sends it as a command. The first showing loads the subgroup's product types and then the current
 * company's available products of those types. Enviar_Comando checks the fields, has
 * Montar_Comando build the XML, sends it and returns the server's answer to its caller.
 */
#include "client/stock/Materiais_Embalagem.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FormBuilder.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>

Janela_Material_Embalagem::Janela_Material_Embalagem(QWidget *owner, int ID_SubGrupo_Produto, bool Com_Preco,
                                                     const QString &Caption_Incluir)
    : QDialog(owner), ID_SubGrupo_Produto_(ID_SubGrupo_Produto)
{
    vx::FormBuilder form(this);
    dblkpProduto = form.field(QStringLiteral("Produto"), QStringLiteral("dblkpProduto"), new vx::DBLookupComboBox);
    dblkpProduto->setListSource(&cdsCE_Produto);
    dblkpProduto->setLookupField(QStringLiteral("ID_Produto"));
    dblkpProduto->setLookupDisplay(QStringLiteral("Descricao_Produto"));
    // Moves the product list to the chosen row, so that its current record agrees with the combo;
    // a cleared choice leaves the record where it was.
    dblkpProduto->onChange = [this] {
        const vx::Value produto = dblkpProduto->keyValue();
        if (!produto.isNull())
            cdsCE_Produto.locate(QStringLiteral("ID_Produto"), produto);
    };
    const auto decimal = [&form](const QString &caption, const QString &nome, const QString &formato) {
        auto *edit = form.field(caption, nome, new vx::DBCalcEdit);
        edit->setDisplayFormat(formato);
        edit->setDotAsComma(true);
        return edit;
    };
    edtQuantidade = decimal(QStringLiteral("Quantidade"), QStringLiteral("edtQuantidade"), QStringLiteral("#,##0.000"));
    // Without Com_Preco this edit is never created, and the other methods take the null pointer to
    // mean that the window has no price.
    if (Com_Preco)
        edtPreco_Unitario = decimal(QStringLiteral("Preço Unitário"), QStringLiteral("edtPreco_Unitario"), QStringLiteral("#,##0.00"));
    auto botoes = form.row();
    botoes.stretch();
    btnIncluir = botoes.button(QStringLiteral("btnIncluir"), Caption_Incluir, [this] { vx::guarded([this] { btnIncluirClick(); }); });
}

void Janela_Material_Embalagem::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mostrada_)
        return;
    // Set before loading, so a failed load is not repeated at the next showing. Later showings
    // keep the lists as they are.
    mostrada_ = true;
    vx::guarded([this] { FormShow(); });
}

// The product types of the window's subgroup, then the company's available products of them;
// without a type the product list stays empty.
void Janela_Material_Embalagem::FormShow()
{
    Abrir_Tabela(cdsCE_Tipo_Produto, QStringLiteral("SCE"), QStringLiteral("dspTipo_Produto"),
                 QStringLiteral("Select ID_Tipo_Produto  From CE_Tipo_Produto  Where ID_SubGrupo_Produto = ")
                     + vx::sqlNumber(ID_SubGrupo_Produto_));
    // Stopping here also avoids an empty in () in the product select, which is not valid SQL.
    if (cdsCE_Tipo_Produto.isEmpty())
        return;
    QStringList tipos;
    // Types 3 and 8, for example, end up as in (3, 8).
    for (cdsCE_Tipo_Produto.first(); !cdsCE_Tipo_Produto.eof(); cdsCE_Tipo_Produto.next())
        tipos << vx::sqlNumber(cdsCE_Tipo_Produto.fieldByName(QStringLiteral("ID_Tipo_Produto"))->asInteger());
    Mostrar_Mensagem_Aguarde();
    // The guard takes the wait message away on every exit, also when opening the products throws.
    const auto esconder = qScopeGuard([] { Esconder_Mensagem_Aguarde(); });
    Abrir_Tabela(cdsCE_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Produto"),
                 QStringLiteral("Select *  From CE_Produto  Where ID_Tipo_Produto in (%1)    and ID_Empresa = %2"
                                "    and Produto_Disponivel = 'S'")
                     .arg(tipos.join(QStringLiteral(", ")), vx::sqlNumber(frmMain->Empresa_Atual)));
}

bool Janela_Material_Embalagem::Campos_Preenchidos() const
{
    // The product is judged by its displayed text, so a key that shows no description counts as
    // not chosen. Zero and negative quantities are refused as well.
    if (dblkpProduto->displayValue().isEmpty() || !(edtQuantidade->valueAsTyped() > vx::Decimal()))
        return false;
    // A price is demanded only where the window has the edit, and must then be above zero.
    return !edtPreco_Unitario || edtPreco_Unitario->valueAsTyped() > vx::Decimal();
}

// Reads the edits as they stand and checks nothing, so Campos_Preenchidos has to hold first.
// Without a price edit the preco_unitario element is left out altogether, not sent as 0.
QDomDocument Janela_Material_Embalagem::Montar_Comando(const QString &Nome) const
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, Nome);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("quantidade_lote"), vx::floatToStr(edtQuantidade->valueAsTyped()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(dblkpProduto->keyValue().toInt()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_entrada_lote"), QString::number(frmMain->Entidade_Atual));
    if (edtPreco_Unitario)
        Adicionar_Elemento_XML(comando, QStringLiteral("preco_unitario"), vx::floatToStr(edtPreco_Unitario->valueAsTyped()));
    Adicionar_Elemento_XML(comando, QStringLiteral("descricao_lote"), dblkpProduto->displayValue());
    return comando;
}

// An empty result means that nothing was sent because a field was missing. A returned answer only
// shows that the exchange took place; the server may still have refused the command, which the
// caller must check.
std::optional<Resposta_Comando> Janela_Material_Embalagem::Enviar_Comando(const QString &Nome) const
{
    if (!Campos_Preenchidos()) {
        vx::information(QStringLiteral("Preencha todos os campos!"));
        return std::nullopt;
    }
    Resposta_Comando resposta;
    {
        // The inner block ends the wait message as soon as the answer is there, or when sending
        // throws, before the answer is processed.
        Mostrar_Mensagem_Aguarde();
        const auto esconder = qScopeGuard([] { Esconder_Mensagem_Aguarde(); });
        resposta = Executar_Comando(Enviar_Comando_SCE, Montar_Comando(Nome));
    }
    // A blank answer leaves the main window's Resultado_XML with its previous content, so callers
    // should not take that document as proof of a new result.
    if (!resposta.Texto.trimmed().isEmpty())
        Carregar_XML(frmMain->Resultado_XML, resposta.Texto);
    return resposta;
}
