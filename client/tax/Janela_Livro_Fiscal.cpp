/*
 * Builds a dialog that gathers an optional list choice, two dates and an optional starting page,
 * then leaves the printing to a derived class. Controls that were not asked for stay null, and the
 * methods count them as filled in.
 */
#include "client/tax/Janela_Livro_Fiscal.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/tax/Listagem_Livro_Fiscal.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/FormBuilder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

Janela_Livro_Fiscal::Janela_Livro_Fiscal(QWidget *owner, const QString &Nome, const QString &Titulo, const Lista_Livro_Fiscal &Lista,
                                         bool Com_Pagina)
    : QDialog(owner)
{
    setObjectName(Nome);
    setWindowTitle(Titulo);
    vx::FormBuilder form(this);
    if (!Lista.Nome.isEmpty()) {
        cbLista = form.field<QComboBox>(Lista.Rotulo, Lista.Nome);
        cbLista->addItems(Lista.Itens);
        // An empty list of items stays at index -1 even after this, and Verificar_Filtro then
        // refuses the filter.
        cbLista->setCurrentIndex(0);
    }
    auto periodo = form.row();
    edtData_para_Impressao_Inicial =
        periodo.field(QStringLiteral("Data para Impressão"), QStringLiteral("edtData_para_Impressao_Inicial"), new vx::DBDateEdit());
    edtData_para_Impressao_Final = periodo.field(QStringLiteral("Até"), QStringLiteral("edtData_para_Impressao_Final"), new vx::DBDateEdit());
    periodo.stretch();
    if (Com_Pagina) {
        edtPagina_Inicial_para_Impressao =
            form.field<QLineEdit>(QStringLiteral("Página Inicial para Impressão:"), QStringLiteral("edtPagina_Inicial_para_Impressao"));
        edtPagina_Inicial_para_Impressao->setMaximumWidth(80);
        vx::onExit(edtPagina_Inicial_para_Impressao, [this] { edtPagina_Inicial_para_ImpressaoExit(); });
    }
    auto botoes = form.row();
    botoes.stretch();
    // The virtual call happens at the click, when the derived object is complete, so its own
    // btnImprimirClick runs.
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

void Janela_Livro_Fiscal::edtPagina_Inicial_para_ImpressaoExit()
{
    // Typing 7 and leaving the field gives "00007". The method is public, so it may also be called
    // on a window without the field.
    if (edtPagina_Inicial_para_Impressao)
        edtPagina_Inicial_para_Impressao->setText(Preencher_Zeros_Esquerda(edtPagina_Inicial_para_Impressao->text(), 5));
}

QString Janela_Livro_Fiscal::Pagina_Inicial() const
{
    // Without a starting page the pages count from 1.
    return edtPagina_Inicial_para_Impressao ? edtPagina_Inicial_para_Impressao->text() : QStringLiteral("1");
}

bool Janela_Livro_Fiscal::Verificar_Filtro() const
{
    // Without a list the choice counts as made, and without a page field Pagina_Inicial gives "1",
    // so neither absence blocks the printing.
    return Verificar_Filtro_Livro_Fiscal(!cbLista || cbLista->currentIndex() >= 0, edtData_para_Impressao_Inicial->date(),
                                         edtData_para_Impressao_Final->date(), Pagina_Inicial());
}
