/*
 * Lets the user pick one supplier and hands the choice to the opener. The search button fills
 * ID_Terceiro and the read-only edit from a search window, and the include button accepts the
 * dialog only when that edit holds a name. Closing by either outcome passes through done(), which
 * leaves both results as dynamic properties.
 */
#include "client/purchasing/UfrmCO_Cotacao_Item_Fornecedor.h"

#include "client/purchasing/Controles_Compras.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmCO_Cotacao_Item_Fornecedor::TfrmCO_Cotacao_Item_Fornecedor(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Cotacao_Item_Fornecedor"));
    setWindowTitle(QStringLiteral("Inclusão de Fornecedores para Cotação de Materiais"));
    vx::FormBuilder form(this);
    auto linha = form.row();
    edtFornecedor = linha.field<QLineEdit>(QStringLiteral("Fornecedor"), QStringLiteral("edtFornecedor"));
    edtFornecedor->setReadOnly(true);
    edtFornecedor->setMinimumWidth(360);
    btnProcura_Fornecedor = Botao_de_Procura(linha, QStringLiteral("btnProcura_Fornecedor"), QStringLiteral("Procurar Fornecedor"));
    vx::onClick(btnProcura_Fornecedor, [this] { btnProcura_FornecedorClick(); });
    auto botoes = form.row();
    botoes.stretch();
    btnIncluir = botoes.button(QStringLiteral("btnIncluir"), QStringLiteral("&Incluir"), [this] { btnIncluirClick(); });
}

void TfrmCO_Cotacao_Item_Fornecedor::btnProcura_FornecedorClick()
{
    qint64 terceiro = 0;
    QString razao;
    // The first callback sets the search's inputs, the second reads its result into the locals
    // captured by reference; the test below relies on open() returning after the search has
    // closed.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &janela) {
            janela.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{4});
            janela.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
        },
        [&](QWidget &janela) {
            terceiro = janela.property("ID_Terceiro_Selecionado").toLongLong();
            razao = janela.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // Leaving the search without a choice keeps the earlier supplier, id and name together.
    if (terceiro <= 0)
        return;
    ID_Terceiro = int(terceiro);
    edtFornecedor->setText(razao);
}

void TfrmCO_Cotacao_Item_Fornecedor::btnIncluirClick()
{
    if (edtFornecedor->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Informe um fornecedor!"));
        return;
    }
    // Set before accept(), which runs done() and so publishes the flag.
    Faz_Inclusao = true;
    accept();
}

void TfrmCO_Cotacao_Item_Fornecedor::done(int result)
{
    // A cancelled dialog may still carry an ID_Terceiro, so the opener has to look at Faz_Inclusao
    // first.
    setProperty("ID_Terceiro", ID_Terceiro);
    setProperty("Faz_Inclusao", Faz_Inclusao);
    QDialog::done(result);
}

void registerWindows_UfrmCO_Cotacao_Item_Fornecedor()
{
    vx::registerWindow<TfrmCO_Cotacao_Item_Fornecedor>(QStringLiteral("TfrmCO_Cotacao_Item_Fornecedor"));
}
