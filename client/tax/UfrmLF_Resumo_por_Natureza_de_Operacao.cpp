/*
 * Prints the summary by nature of operation for the register type and period chosen in the window.
 * The table from Apuracoes_Natureza drives both ends: its entries fill the combo box, and the
 * entry at the chosen index supplies the report's settings, title and select.
 */
#include "client/tax/UfrmLF_Resumo_por_Natureza_de_Operacao.h"

#include "client/shell/UfrmMain.h"
#include "client/tax/Resumos_Livro_Fiscal.h"
#include "client/tax/UrptLF_Resumo_por_Natureza_de_Operacao.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>

namespace {

Lista_Livro_Fiscal Lista_Tipos()
{
    Lista_Livro_Fiscal lista{QStringLiteral("cbTipo_de_Registro"), QStringLiteral("Tipo de Registro"), {}};
    // The items keep the table's order, because btnImprimirClick uses the index of the combo box
    // as the index in the table. Sorting or filtering here would print a different register from
    // the one picked.
    for (const Apuracao_Natureza &a : Apuracoes_Natureza())
        lista.Itens << a.Entrada;
    return lista;
}

} // namespace

TfrmLF_Resumo_por_Natureza_de_Operacao::TfrmLF_Resumo_por_Natureza_de_Operacao(QWidget *owner)
    : Janela_Livro_Fiscal(owner, QStringLiteral("frmLF_Resumo_por_Natureza_de_Operacao"), QStringLiteral("Resumo por Natureza de Operação"),
                          Lista_Tipos())
{
    cbTipo_de_Registro = cbLista;
}

void TfrmLF_Resumo_por_Natureza_de_Operacao::btnImprimirClick()
{
    if (!Verificar_Filtro())
        return;
    const QDate inicial = edtData_para_Impressao_Inicial->date(), final_ = edtData_para_Impressao_Final->date();
    // Index 2 in the combo box is entry 2 of the table. The filter check above runs before the
    // index is used.
    const Apuracao_Natureza &tipo = Apuracoes_Natureza().at(cbTipo_de_Registro->currentIndex());
    const bool estendido = frmMain->Verificar_Comportamento_Entidade(100, false);
    TrptLF_Resumo_por_Natureza_de_Operacao livro(this);
    livro.Modo_Estendido = estendido;
    livro.Converter_NFs_Inativas_para_901 = Converter_NFs_Inativas(inicial);
    // These come from the same table entry as the select and the title below, so the report's
    // layout matches the rows it gets.
    livro.Tipo_de_Apuracao = tipo.Tipo_de_Apuracao;
    livro.Modelo = tipo.Modelo;
    livro.Valores_Fiscais = tipo.Cabecalho;
    Imprimir_Livro_Fiscal(livro,
                          Sentenca_Resumo_por_Natureza_de_Operacao(tipo.Tipo_de_Apuracao, Modo_do_Resumo(estendido, inicial), inicial, final_),
                          tipo.Titulo, inicial, final_, Pagina_Inicial());
}

void registerWindows_UfrmLF_Resumo_por_Natureza_de_Operacao()
{
    vx::registerWindow<TfrmLF_Resumo_por_Natureza_de_Operacao>(QStringLiteral("TfrmLF_Resumo_por_Natureza_de_Operacao"));
}
