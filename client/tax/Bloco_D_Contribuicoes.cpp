// The complements of block C's electricity bills (C501, C505) and block D of the EFD
// Contribuições file (TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins).

#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/tax/Arquivo_SPED.h"
#include "client/tax/Campos_Contribuicoes.h"
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins.h"

#include "platform/dataset/Field.h"

#include <functional>

using T = TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins;

// Runs for the document cdsLF_Mercadoria stands on, and expects PIS_Documento and COFINS_Documento
// to hold that document's taxes already. All C501 records go out before the first C505, because
// the outer loop is over the taxes and the inner one over the items.
void T::Escrever_Complementos_C500(Arquivo_SPED &Arquivo)
{
    using namespace Blocos_A_C_Contribuicoes;
    const vx::ClientDataSet &L = cdsLF_Mercadoria;
    const vx::ClientDataSet &I = cdsFA_Nota_Fiscal_Item;
    const bool contabilizado = Contabilizado_pelos_Lancamentos(Periodo_Inicial);
    // The bill's total less IPI and returned goods: a total of 1,000 with 50 of IPI and 100
    // returned gives 850. It counts only when the booked amount is shared out; otherwise each item
    // brings its own tax value.
    const vx::Decimal liquido = valor(L, "Valor_Total_NF") - valor(L, "VL_IPI") - valor(L, "Valor_Mercadoria_Retorno");
    const struct {
        const char *registro, *valor_item, *base, *aliquota;
        const vx::Decimal &documento;
    } impostos[] = {{"C501", "PIS_Valor", "VL_BC_PIS", "Percentual_PIS", PIS_Documento},
                    {"C505", "COFINS_Valor", "VL_BC_COFINS", "Percentual_COFINS", COFINS_Documento}};
    for (const auto &imposto : impostos) {
        Selecionar_Itens_Documento();
        // The running total and the first-item flag start afresh for each tax, so PIS already
        // written does not count against COFINS.
        vx::Decimal escrito;
        bool primeiro = true;
        for (cdsFA_Nota_Fiscal_Item.first(); !cdsFA_Nota_Fiscal_Item.eof(); cdsFA_Nota_Fiscal_Item.next()) {
            // Up to 2015 the bill's booked amount is shared by the items' values (C170 shares by their bases).
            vx::Decimal item = contabilizado ? Cota_Item(valor(I, "VL_ITEM"), imposto.documento, liquido, primeiro) : valor(I, imposto.valor_item);
            // Limitar_Item must see the total of the items before this one, so the limited amount
            // is added to escrito only afterwards. Adding the unlimited amount would make the
            // running total differ from what the records hold.
            item = Limitar_Item(item, imposto.documento, escrito);
            escrito += item;
            primeiro = false;
            // For a shared amount the situation code is fixed at "50"; otherwise it is the item's
            // own. Base and rate are the item's stored values in both cases, so the tax field is
            // not recomputed from them.
            Arquivo.Escrever_Registro(QString::fromLatin1(imposto.registro),
                                      {contabilizado ? QStringLiteral("50") : texto(I, "Codigo_PIS_COFINS_CST").trimmed(), montante(I, "VL_ITEM"),
                                       QStringLiteral("01"), montante(I, imposto.base), montante(I, imposto.aliquota), Arquivo_SPED::Valor(item),
                                       QString()});
        }
    }
}

// For each company, writes D010, then its model 08 documents with D101 and D105, then its model 21
// documents with D501 and D505. D010 comes out even when none of the company's documents carries
// tax.
void T::Escrever_Bloco_D(Arquivo_SPED &Arquivo)
{
    using namespace Blocos_A_C_Contribuicoes;
    // The two models listed here are the ones selected one by one below, so a new model needs a
    // change in both places.
    if (Abrir_Bloco_Documentos(Arquivo, u'D', QStringLiteral("'08', '21'"))) {
        const vx::ClientDataSet &L = cdsLF_Mercadoria;
        const QString zero = Arquivo_SPED::Valor(vx::Decimal());
        // The document's PIS or COFINS line: the whole bill is one item, its value between the
        // leading codes and the codes that follow it.
        const auto complemento = [&](const QStringList &antes, const QStringList &depois, const char *aliquota, const vx::Decimal &imposto) {
            // With one code before and two after, as for D101, this gives eight fields; D501 has
            // one after and gives seven. The base is the total less IPI, so 1,000 with 50 of IPI
            // gives 950.
            return antes + QStringList{montante(L, "Valor_Total_NF")} + depois
                   + QStringList{Arquivo_SPED::Valor(valor(L, "Valor_Total_NF") - valor(L, "VL_IPI")), montante(L, aliquota),
                                 Arquivo_SPED::Valor(imposto), QString()};
        };
        // The documents of one model of the establishment whose PIS or COFINS is above 0.
        const auto documentos = [&](const QString &modelo, int empresa, const std::function<void()> &escrever) {
            Selecionar_Documentos_Fiscais(modelo, empresa);
            for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
                // Must come before the test and the callback, since both read these two members
                // for the current document.
                Valores_Documento(PIS_Documento, COFINS_Documento);
                // One tax above 0 is enough for both lines: with PIS 0 and COFINS 7.60, the PIS
                // record is still written, with a zero amount.
                if (PIS_Documento > vx::Decimal() || COFINS_Documento > vx::Decimal())
                    escrever();
            }
        };
        Selecionar_Empresas();
        for (cdsPG_Empresa.first(); !cdsPG_Empresa.eof(); cdsPG_Empresa.next()) {
            const int empresa = int(cdsPG_Empresa.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
            Arquivo.Escrever_Registro(QStringLiteral("D010"), {Remover_Pontuacao(texto(cdsPG_Empresa, "CNPJ_Empresa"))});
            // The callback takes no row argument: L refers to the dataset that documentos moves,
            // so it reads the document reached at that moment.
            documentos(QStringLiteral("'08'"), empresa, [&] {
                Arquivo.Escrever_Registro(
                    QStringLiteral("D100"),
                    {QStringLiteral("0"), texto(L, "IND_EMIT"), texto(L, "COD_PART").trimmed(), texto(L, "COD_MOD").trimmed(), texto(L, "COD_SIT"),
                     texto(L, "NF_Serie").trimmed(), QString(), texto(L, "NF_Numero"), texto(L, "Chave_Acesso_NFE").trimmed(),
                     dia(L, "Data_de_Emissao"), dia(L, "Data_de_Entrada_ou_Saida"), QString(), QString(), montante(L, "Valor_Total_NF"), zero,
                     texto(L, "IND_FRT").trimmed(), montante(L, "Valor_Total_NF"), montante(L, "VL_BC_ICMS"), montante(L, "VL_ICMS"),
                     montante(L, "ICMS_Outros"), QString(), QString()});
                // The situation code is the default one for PIS, not a code read from the
                // document; D105 does the same for COFINS.
                Arquivo.Escrever_Registro(QStringLiteral("D101"), complemento({QStringLiteral("0")}, {Retornar_CST_PIS_Padrao(), QStringLiteral("14")},
                                                                              "Percentual_PIS", PIS_Documento));
                Arquivo.Escrever_Registro(QStringLiteral("D105"), complemento({QStringLiteral("0")}, {Retornar_CST_COFINS_Padrao(), QStringLiteral("14")},
                                                                              "Percentual_COFINS", COFINS_Documento));
            });
            documentos(QStringLiteral("'21'"), empresa, [&] {
                Arquivo.Escrever_Registro(
                    QStringLiteral("D500"),
                    {QStringLiteral("0"), QStringLiteral("1"), texto(L, "COD_PART").trimmed(), texto(L, "COD_MOD").trimmed(), texto(L, "COD_SIT"),
                     texto(L, "NF_Serie").trimmed(), QString(), texto(L, "NF_Numero"), dia(L, "Data_de_Emissao"),
                     dia(L, "Data_de_Entrada_ou_Saida"), montante(L, "Valor_Total_NF"), zero, montante(L, "Valor_Total_NF"),
                     montante(L, "ICMS_Outros"), zero, zero, montante(L, "VL_BC_ICMS"), montante(L, "VL_ICMS"), QString(),
                     Arquivo_SPED::Valor(PIS_Documento), Arquivo_SPED::Valor(COFINS_Documento)});
                Arquivo.Escrever_Registro(QStringLiteral("D501"), complemento({QStringLiteral("01")}, {QString()}, "Percentual_PIS", PIS_Documento));
                Arquivo.Escrever_Registro(QStringLiteral("D505"), complemento({QStringLiteral("01")}, {QString()}, "Percentual_COFINS", COFINS_Documento));
            });
        }
    }
    // Stands outside the condition, so the block is closed also when no document records were
    // written.
    Arquivo.Encerrar_Bloco(u'D', 9);
}
