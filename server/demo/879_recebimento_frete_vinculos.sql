-- Freight links: TransRápido's CT-e 77130 on E-352, still being entered by the demo user, paying
-- the transport of the sale of invoice 1-123 and of receipt 8702; and Aceros del Plata's
-- imported steel (receipt 8792; the supplier abroad, as the NF-e names it, with its CUIT), for a
-- freight bill to link with the country and state where its carriage began.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Endereco, Numero, Bairro, CEP, ID_Pais,
                         Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento,
                         Limite_de_Credito_Seguradora_Negado, EMail_NFE)
VALUES (8790, 1, 'Aceros del Plata', 'Aceros del Plata SA', '30712345678', 'J', 'Avenida Costanera', 1200, 'Puerto', '1104', 54, 99, 9999999, 1,
        'N', 'N', 'N', 'ventas@acerosdelplata.example');
INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (8790, 2);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Chegada_NF_Receb, Data_Entrada_NF_Receb, Data_Entrada_NF_Receb_Original,
                            Data_Modificacao_Receb, ID_Resp_Modificacao_Receb, ID_Especie, ID_Responsavel_Frete, ID_Status_Recebimento,
                            CFOPS_NF_Receb, Valor_Total_NF_Receb, Peso_Total_Receb, Data_Finalizacao_Recebimento)
VALUES
  (8792, 1, 8790, 8790, '1', 4410, '2024-01-25 00:00:00', '2024-02-02 08:00:00', '2024-02-02 08:30:00', '2024-02-02 08:30:00',
   '2024-02-02 09:00:00', 1, 55, 2, 2, '3.101', 32000.00, 8.000, '2024-02-02 09:00:00'),
  (8793, 1, 4, 4, '1', 77130, '2024-02-03 00:00:00', '2024-02-05 08:00:00', '2024-02-05 08:10:00', '2024-02-05 08:10:00',
   '2024-02-05 08:10:00', 1, 57, 2, 1, '1.352', 850.00, NULL, NULL);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Entrada_Saida, ID_Produto,
                                 Codigo_Unidade, Quantidade_Recebida, Quantidade_Bruta_Recebida, Preco_Unitario_Recebido,
                                 Valor_Mercadoria_Receb_Item, ICMS_Aliquota_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item,
                                 IPI_Base_Receb_Item, IPI_Valor_Total_Receb_Item, Valor_Total_Recebido, Codigo_ICMS_CST,
                                 Ignorar_Pendencia_Ret_Mercadoria) VALUES
  (8793, 1, 1, 1, 8702, NULL, 'UN', 1, 1, 850.00, 850.00, 0, 0, 0, 0, 0, 850.00, '90', 'N');

INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento_Vinculo_Frete, ID_Recebimento, ID_Serie, ID_Nota_Fiscal, ID_NF_de_Recebimento) VALUES
  (8793, 8793, 1, 123, NULL), (8794, 8793, NULL, NULL, 8702);

-- Linking again a document another freight bill carried already; the demo user does not hold it.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (124, 'Receber NF Novamente', 'Vincular a um conhecimento de frete uma NF ou um AR já vinculados a outro');
