/*
 * Collects a quantity and a reason for one product and sends them as a single command that writes
 * the quantity off. The product, warehouse and owner come from the opener and are taken over at
 * the first showing, which also looks up the description and unit. While the user types, the
 * button follows both inputs; the click checks them again on the final values before the command
 * is built. The window closes after the reply, accepted or not.
 */
#include "client/stock/UfrmInserir_Movto_Materiais_Improdutivos.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVariant>

namespace Materiais_Improdutivos {

// The movement and document types of a write-off by consumption requisition.
constexpr int kTipo_Movimento_Requisicao = 21;
// Both codes go into the command as they stand, so they have to agree with the types the server
// knows.
constexpr int kTipo_Documento_Requisicao = 5;
// Size of the stored reason.
constexpr int kTamanho_Historico = 200;

} // namespace Materiais_Improdutivos

TfrmInserir_Movto_Materiais_Improdutivos::TfrmInserir_Movto_Materiais_Improdutivos(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmInserir_Movto_Materiais_Improdutivos"));
    setWindowTitle(QStringLiteral("Inclusão de Movimento de Baixa de Produtos por Requisição"));

    vx::FormBuilder form(this);
    auto produto = form.row();
    edtProduto = produto.field<QLineEdit>(QStringLiteral("Produto"), QStringLiteral("edtProduto"));
    edtProduto->setMinimumWidth(320);
    edtUnidade = produto.field<QLineEdit>(QStringLiteral("Unid."), QStringLiteral("edtUnidade"));
    edtUnidade->setMaximumWidth(60);
    // Product and unit are for display only; without focus they are also skipped by the Tab key,
    // so entry begins at the quantity.
    for (QLineEdit *e : {edtProduto, edtUnidade}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    edtQuantidade = form.field(QStringLiteral("Quantidade"), QStringLiteral("edtQuantidade"), new vx::DBCalcEdit);
    edtQuantidade->setDisplayFormat(QStringLiteral(",0.000"));
    edtQuantidade->setDotAsComma(true);
    edtHistorico_Movto_Produto = form.field<QLineEdit>(QStringLiteral("Motivo da requisição"), QStringLiteral("edtHistorico_Movto_Produto"));
    // The input is cut off at the stored size, so a longer reason cannot reach the command.
    edtHistorico_Movto_Produto->setMaxLength(Materiais_Improdutivos::kTamanho_Historico);
    btnIncluir = form.button(QStringLiteral("btnIncluir"), QStringLiteral("&Incluir"), [this] { btnIncluirClick(); });
    btnIncluir->setEnabled(false);
    form.stretch();

    // These run at each change of the text, so the button reacts during typing and not only when
    // the field is left.
    connect(edtQuantidade, &QLineEdit::textChanged, this, [this] { Habilitar_Inclusao(); });
    connect(edtHistorico_Movto_Produto, &QLineEdit::textChanged, this, [this] { Habilitar_Inclusao(); });
    vx::onFocusOut(edtQuantidade, [this] { Sair_do_Campo(); });
    vx::onFocusOut(edtHistorico_Movto_Produto, [this] { Sair_do_Campo(); });

    Limpar_Campos_Movto_Improdutivo();
}

void TfrmInserir_Movto_Materiais_Improdutivos::Limpar_Campos_Movto_Improdutivo()
{
    edtProduto->clear();
    // No value at all, so the field starts blank and not with a zero.
    edtQuantidade->setValue(std::nullopt);
    edtUnidade->clear();
    edtHistorico_Movto_Produto->clear();
}

void TfrmInserir_Movto_Materiais_Improdutivos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first showing by the program counts; a restored window must keep what the user has
    // typed.
    if (ativado_ || event->spontaneous())
        return;
    ativado_ = true;
    vx::guarded([this] { FormActivate(); });
}

// The properties have to be read before the query, which uses ID_Produto. A property that was not
// given leaves its member alone, so an opener may also set the public members directly.
void TfrmInserir_Movto_Materiais_Improdutivos::FormActivate()
{
    // An opener outside the stock area hands the product, warehouse and owner as properties.
    for (const auto &[nome, campo] : {std::pair{"ID_Produto", &ID_Produto}, std::pair{"ID_Almoxarifado", &ID_Almoxarifado},
                                      std::pair{"ID_Terceiro", &ID_Terceiro}})
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            *campo = v.toInt();
    // The two values come back in the order of the select: description at 0, unit at 1.
    const Vetor_Dinamico_Padrao linha =
        Select_Generico_Linha_SCE(QStringLiteral("Select Descricao_Produto, Codigo_Unidade  From CE_Produto  Where ID_Produto = ")
                                  + vx::sqlNumber(ID_Produto));
    // An unknown product leaves description and unit blank.
    if (linha.isEmpty())
        return;
    edtProduto->setText(linha.value(0));
    edtUnidade->setText(linha.value(1));
}

void TfrmInserir_Movto_Materiais_Improdutivos::Habilitar_Inclusao()
{
    // The quantity is read as typed because the field may not have committed it yet. The reason is
    // tested untrimmed here, so blanks alone enable the button and are turned down by
    // btnIncluirClick.
    btnIncluir->setEnabled(edtQuantidade->valueAsTyped() > vx::Decimal() && !edtHistorico_Movto_Produto->text().isEmpty());
}

void TfrmInserir_Movto_Materiais_Improdutivos::Sair_do_Campo()
{
    // The state is refreshed first, because the focus may only go to a button that is enabled.
    Habilitar_Inclusao();
    if (btnIncluir->isEnabled())
        btnIncluir->setFocus();
}

void TfrmInserir_Movto_Materiais_Improdutivos::btnIncluirClick()
{
    // The focused quantity is taken as typed.
    edtQuantidade->commit();
    // Surrounding blanks are dropped once, and this trimmed text is also what the command carries.
    const QString motivo = edtHistorico_Movto_Produto->text().trimmed();
    if (motivo.isEmpty()) {
        vx::information(QStringLiteral("É necessário informar o Motivo da Requisição!"));
        return;
    }
    const vx::Decimal quantidade = edtQuantidade->value();
    // Zero, negative and missing quantities end here; the command carries only amounts above zero.
    if (quantidade <= vx::Decimal()) {
        vx::information(QStringLiteral("É necessário informar a quantidade a ser baixada pela requisição!"));
        return;
    }

    // The command is built only after both checks have passed, so a refusal on this side leaves
    // the window open for correction.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("criar_movimento_material_improdutivo"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_movimento"), QString::number(Materiais_Improdutivos::kTipo_Movimento_Requisicao));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(ID_Produto));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_almoxarifado"), QString::number(ID_Almoxarifado));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(ID_Terceiro));
    // The moment of sending, with its time; the user does not choose it.
    Adicionar_Elemento_XML(comando, QStringLiteral("data_movimento_produto"), vx::dateTimeToStr(vx::now()));
    Adicionar_Elemento_XML(comando, QStringLiteral("qtde_movimento_produto"), vx::floatToStr(quantidade));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_documento"), QString::number(Materiais_Improdutivos::kTipo_Documento_Requisicao));
    Adicionar_Elemento_XML(comando, QStringLiteral("historico_movto_produto"), motivo);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_req_consumo"), QString::number(frmMain->Entidade_Atual));

    // The caller's list shows the movement; a refusal of the server is said before closing.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    // A refused command closes the window as well, so a new attempt starts again from the opener.
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    close();
}

void registerWindows_UfrmInserir_Movto_Materiais_Improdutivos()
{
    vx::registerWindow<TfrmInserir_Movto_Materiais_Improdutivos>(QStringLiteral("TfrmInserir_Movto_Materiais_Improdutivos"));
}
