#pragma once
// The reading of a bank's return file: the header's checks, the lines cut by the return
// layout's items into the items of "inserir_fi_bordero_retorno", for the collection returns
// (CNAB 400) and the payment returns (CNAB 240, segments J, O and Z). No widgets.
//
//   const TLeitura_Retorno r = Ler_Retorno(vx::RecordFile::read(caminho).lines(), parametros);
//   if (!r.Recusa.isEmpty()) ... // shown, nothing sent
//
// A detail layout without its record-type digit, a tested character that is not a digit or a
// title id that is not a number throw TErro_Leitura_Retorno.

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

struct TItem_Layout_Retorno {
    int Tipo_Layout = 0; // TTipo_Layout
    int Codigo = 0;      // FI_Layout_Conteudo
    int Posicao_Inicial = 0, Posicao_Final = 0;
    QString Texto_Fixo;
};

struct TLayout_Retorno {
    int ID_Banco_Layout = 0; // 0: none
    int Especie = 0;
    std::vector<TItem_Layout_Retorno> Itens;
};

// One item of the command: its elements in order.
using TItem_Retorno = std::vector<std::pair<QString, QString>>;

struct TParametros_Retorno {
    QString Arquivo;           // the file's full path
    QString Nome_Exibido;      // the file edit's text, for the messages
    QString Banco_Selecionado; // three digits
    qint64 Usuario = 0;
    TLayout_Retorno Layout;    // the layout chosen
    // The bank's return layout of another species (a CNAB 240 batch header switches it).
    std::function<TLayout_Retorno(int Especie)> Buscar_Layout;
    // A payable's title with a read item still pending (status 1, species 5).
    std::function<bool(qint64 Titulo)> Titulo_Pendente;
};

struct TLeitura_Retorno {
    QString Recusa;             // the refusal shown; nothing is sent
    int Especie = 0;            // the species in use at the end
    std::vector<TItem_Retorno> Itens;
};

class TErro_Leitura_Retorno : public std::runtime_error {
public:
    explicit TErro_Leitura_Retorno(const QString &texto);
};

bool Layout_CNAB_240(int Especie);
TLeitura_Retorno Ler_Retorno(const QStringList &Linhas, const TParametros_Retorno &Parametros);
