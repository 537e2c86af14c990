#pragma once
// The bank remittance file of one remittance batch or loose-instruction batch, written item by
// item from the "REM" layout of the batch's bank and layout species: collection files (header,
// a detail per title with its drawer, message and NF-e key records, trailer) and payment files
// (header, the batch of other banks' bills, then that of the account's bank, trailer). Owned by
// its window; one Execute per instance, whose messages it shows itself.
//
//   TGera_txt_do_Bordero gera(this);
//   gera.Numero_do_Bordero = 7;
//   gera.Arquivo_de_Remessa = caminho;
//   gera.Execute();
//   if (gera.Geracao_do_TXT_OK) ...
//
// The file appears at its name only when it was written whole: a failed or cancelled run
// leaves no file there (and an earlier one as it was).

#include "client/finance/Conteudo_Layout.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace vx {
class TextFileOutput;
}

// One item of a layout record: its content code, width and fixed text.
struct TItem_Layout {
    int Conteudo = 0;
    int Largura = 0;
    QString Texto_Fixo;
};

class TGera_txt_do_Bordero : public QObject {
public:
    explicit TGera_txt_do_Bordero(QObject *Owner);
    ~TGera_txt_do_Bordero() override;

    int Numero_do_Bordero = 0;
    QString Arquivo_de_Remessa;
    bool Arquivo_de_Remessa_Instrucao_Avulsa = false;
    bool Geracao_do_TXT_OK = false;

    void Execute();

    // The working state of a run.
    std::vector<TLinha_Bordero> cdsDados_do_Txt;
    QString Razao_Social_da_Empresa_Atual, CNPJ_Empresa_Atual;
    int ID_Banco_Layout_Item = 0;
    vx::Decimal Percentual_de_Juros_Mora;
    qint64 Numero_Sequencial_da_Remessa = 0;
    int Qtde_de_Dias_para_Protesto = 0;

    // The monthly late-interest percentage asked of the user; false when he gave up.
    bool Solicita_Percentual_de_Juros_Mora();

private:
    void Busca_Dados_do_Bordero(TFiltro_Banco Filtro);
    void Busca_Dados_da_Empresa();
    qint64 Conta_Borderos_do_Dia() const;
    std::vector<TItem_Layout> Itens_do_Layout(int Tipo) const;
    void Escrever(int Tipo, const std::vector<TItem_Layout> &Itens, const TLinha_Bordero &Linha);
    void Gera_Header_do_Arquivo();
    void Gera_Header_do_Lote();
    void Gera_Detalhes();
    void Busca_Instrucoes_de_Cobranca(const TLinha_Bordero &Linha);
    void Gera_Trailer_do_Lote();
    void Gera_Trailer_do_Arquivo();
    bool Bordero_de_Pagamento() const;

    std::unique_ptr<vx::TextFileOutput> F;
    TEstado_Remessa Estado;
};

// The layout species of a loose-instruction batch, from its titles' species: 1 or 3 collection
// (1), 2 discounted collection (2), 6 loose instructions (4), 5 credit to an account (3); 0
// (no layout) for any other.
int Especie_Layout_da_Instrucao_Avulsa(int ID_Especie_Titulo);
