/*
 * Asks for the kind of list and the period and prints the list of issuers or recipients. The base
 * window supplies the inputs and their check; the print button turns them into a query, a title
 * and a page number for the report.
 */
#include "client/tax/UfrmLF_Emitentes_Destinatarios.h"

#include "client/tax/Resumos_Livro_Fiscal.h"
#include "client/tax/UrptLF_Emitentes_Destinatarios.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>

TfrmLF_Emitentes_Destinatarios::TfrmLF_Emitentes_Destinatarios(QWidget *owner)
    : Janela_Livro_Fiscal(owner, QStringLiteral("frmLF_Emitentes_Destinatarios"), QStringLiteral("Emitentes e Destinatários"),
                          {QStringLiteral("cbTipo_de_Listagem"), QStringLiteral("Tipo de Listagem"),
                           {QStringLiteral("Emitentes"), QStringLiteral("Destinatários")}})
{
    // A second name for the list box the base class created, not a new widget.
    cbTipo_de_Listagem = cbLista;
}

void TfrmLF_Emitentes_Destinatarios::btnImprimirClick()
{
    if (!Verificar_Filtro())
        return;
    const QDate inicial = edtData_para_Impressao_Inicial->date(), final_ = edtData_para_Impressao_Final->date();
    // The first entry, index 0, is the issuers: it selects "E" in the query and the matching
    // title; the other entry selects "S". The order of the texts given to the base class therefore
    // matters.
    const bool emitentes = cbTipo_de_Listagem->currentIndex() == 0;
    TrptLF_Emitentes_Destinatarios livro(this);
    Imprimir_Livro_Fiscal(livro, Sentenca_Emitentes_Destinatarios(inicial, final_, emitentes ? QStringLiteral("E") : QStringLiteral("S")),
                          emitentes ? QStringLiteral("LISTA DE CÓDIGOS DE EMITENTES") : QStringLiteral("LISTA DE CÓDIGOS DE DESTINATÁRIOS"),
                          inicial, final_, Pagina_Inicial());
}

void registerWindows_UfrmLF_Emitentes_Destinatarios()
{
    vx::registerWindow<TfrmLF_Emitentes_Destinatarios>(QStringLiteral("TfrmLF_Emitentes_Destinatarios"));
}
