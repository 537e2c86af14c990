/*
 * Prints the fiscal book summaries by state, by rate, and by state and CFOP, through one window
 * class driven by Tipo_Resumo. The type chooses the window's name, title and list when it is
 * built, and the report, title and select when it prints. The base class supplies the period
 * fields, the filter check and the starting page. A new summary type needs a choice in each of
 * these places.
 */
#include "client/tax/UfrmLF_Resumo_por_Estado.h"

#include "client/shell/UfrmMain.h"
#include "client/tax/UrptLF_Resumo_por_Estado.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>

namespace {

QString nome_de(Tipo_Resumo Tipo)
{
    switch (Tipo) {
    case Tipo_Resumo::Estado: return QStringLiteral("frmLF_Resumo_por_Estado");
    case Tipo_Resumo::Aliquota: return QStringLiteral("frmLF_Resumo_por_Aliquota");
    // This type leaves the switch for the return below it, so the function returns a value on each
    // path.
    case Tipo_Resumo::Estado_e_CFOP: break;
    }
    return QStringLiteral("frmLF_Resumo_por_Estado_e_CFOP");
}

QString titulo_de(Tipo_Resumo Tipo)
{
    switch (Tipo) {
    case Tipo_Resumo::Estado: return QStringLiteral("Resumo por Estado");
    case Tipo_Resumo::Aliquota: return QStringLiteral("Resumo por Alíquota");
    case Tipo_Resumo::Estado_e_CFOP: break;
    }
    return QStringLiteral("Resumo por Estado e Natureza de Operação");
}

// State and CFOP gets an empty list, as that window does not ask for a document type;
// btnImprimirClick allows for the missing combo box.
Lista_Livro_Fiscal lista_de(Tipo_Resumo Tipo)
{
    if (Tipo == Tipo_Resumo::Estado_e_CFOP)
        return {};
    return {QStringLiteral("cbTipo_de_Documento"), QStringLiteral("Tipo de Documento"), {QStringLiteral("Entrada"), QStringLiteral("Saída")}};
}

} // namespace

Janela_Resumo_Livro_Fiscal::Janela_Resumo_Livro_Fiscal(QWidget *owner, Tipo_Resumo Tipo)
    : Janela_Livro_Fiscal(owner, nome_de(Tipo), titulo_de(Tipo), lista_de(Tipo), Tipo != Tipo_Resumo::Estado_e_CFOP), tipo_(Tipo)
{
    // The same combo box as the base's cbLista under a second name; it may be null.
    cbTipo_de_Documento = cbLista;
}

void Janela_Resumo_Livro_Fiscal::btnImprimirClick()
{
    if (!Verificar_Filtro())
        return;
    const QDate inicial = edtData_para_Impressao_Inicial->date(), final_ = edtData_para_Impressao_Final->date();
    const bool estendido = frmMain->Verificar_Comportamento_Entidade(100, false);
    std::unique_ptr<Resumo_Livro_Fiscal> livro;
    // Each type must have its case: without one, livro stays null and is dereferenced right after
    // the switch.
    switch (tipo_) {
    case Tipo_Resumo::Estado: livro = std::make_unique<TrptLF_Resumo_por_Estado>(this); break;
    case Tipo_Resumo::Aliquota: livro = std::make_unique<TrptLF_Resumo_por_Aliquota>(this); break;
    case Tipo_Resumo::Estado_e_CFOP: livro = std::make_unique<TrptLF_Resumo_por_Estado_e_CFOP>(this); break;
    }
    livro->Modo_Estendido = estendido;
    livro->Converter_NFs_Inativas_para_901 = Converter_NFs_Inativas(inicial);
    // Without a combo box this is true, so the select receives "E"; the title is not affected,
    // because the state and CFOP type is tested before entrada.
    const bool entrada = !cbTipo_de_Documento || cbTipo_de_Documento->currentIndex() == 0;
    const QString titulo = tipo_ == Tipo_Resumo::Estado_e_CFOP ? QStringLiteral("RESUMO POR ESTADO E NATUREZA DA OPERAÇÃO")
                           : entrada                           ? QStringLiteral("REGISTRO DE ENTRADAS")
                                                               : QStringLiteral("REGISTRO DE SAÍDAS");
    Imprimir_Livro_Fiscal(*livro,
                          Sentenca_Resumo(tipo_, Modo_do_Resumo(estendido, inicial), inicial, final_,
                                          entrada ? QStringLiteral("E") : QStringLiteral("S")),
                          titulo, inicial, final_, Pagina_Inicial());
}

void registerWindows_UfrmLF_Resumo_por_Estado()
{
    vx::registerWindow<TfrmLF_Resumo_por_Estado>(QStringLiteral("TfrmLF_Resumo_por_Estado"));
    vx::registerWindow<TfrmLF_Resumo_por_Aliquota>(QStringLiteral("TfrmLF_Resumo_por_Aliquota"));
    vx::registerWindow<TfrmLF_Resumo_por_Estado_e_CFOP>(QStringLiteral("TfrmLF_Resumo_por_Estado_e_CFOP"));
}
