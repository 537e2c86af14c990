-- A receipt of Usina Norte finalised against order prices it did not match, waiting in
-- "Em Divergência" for the release of the company's divergence responsible.
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Chegada_NF_Receb, Data_Entrada_NF_Receb, Data_Entrada_NF_Receb_Original,
                            Data_Modificacao_Receb, ID_Resp_Modificacao_Receb, ID_Especie, ID_Responsavel_Frete, ID_Status_Recebimento,
                            CFOPS_NF_Receb, Valor_Frete_Receb, Valor_Mercadoria_Receb, ICMS_Base_Receb, ICMS_Valor_Total_Receb,
                            IPI_Base_Receb, IPI_Valor_Total_Receb, Valor_Total_NF_Receb, ID_PT_Entrada_Saida, Data_Finalizacao_Recebimento)
VALUES
  (8791, 1, 3003, 3003, '1', 9190, '2024-01-22 00:00:00', '2024-01-23 08:00:00', '2024-01-23 08:30:00', '2024-01-23 08:30:00',
   '2024-01-23 09:10:00', 1, 55, 1, 4, '1.101', 0, 10500.00, 10500.00, 1260.00, 10500.00, 0, 10500.00, NULL, '2024-01-23 09:10:00');
INSERT INTO CO_Recebimento_Divergencia (ID_Recebimento, Descricao_Divergencia) VALUES
  (8791, 'Preços divergentes do Pedido: Item 01 - PC 700/1: Recebimento 105,00000, Pedido 100,00000');
